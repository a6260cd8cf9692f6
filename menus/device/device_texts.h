// Texts that several files of the device menus share.
#pragma once

namespace devicetext {

// The help of the write-locking position, on its dialog and its variables.
inline constexpr char kWriteLockingHelp[] =
    "Storage location for a password used by the host software to check   if the device parameters are "
    "accessible.  |de|Speicherstelle f\xFCr ein Pa\xDFwort zur Verwendung f\xFCr den Host, dient   zur \xDC" "berpr\xFC" "fung der "
    "Zugriffsrechte.  |fr|Emplacement de m\xE9moire pour le mot de passe utilis\xE9 par le logiciel   h\xF4te pour "
    "v\xE9rifier les droits d'acc\xE8s.  |it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   "
    "per il controllo dei diritti di accesso.  |es|Posici\xF3n de memoria para una contrase\xF1" "a destinada al host; "
    "sirve   para verificar los derechos de acceso. ";

// Labels that a placeholder variable and the method at its position share.
inline constexpr char kSetLowerValue[] = "V0H3   Set Lower Value  |de|V0H3   Setze Me\xDF" "anfang";
inline constexpr char kSetUpperValue[] = "V0H4   Set Upper Value  |de|V0H4   Setze Me\xDF" "ende";
inline constexpr char kBiasPressureAutom[] = "V0H6   Bias Pressure Autom.  |de|V0H6   Bias Druck Autom.";
inline constexpr char kSetUnitToBus[] = "V6H1   Set Unit to Bus  |de|V6H1   Setze Einheit";

}  // namespace devicetext

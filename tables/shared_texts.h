// Texts that items of several subsystems carry.
#pragma once

namespace sharedtext {

// The help of the write-locking code: on the physical block's matrix
// position, its dialog, the host's copies and lock menu.
inline constexpr char kWriteLockingHelp[] =
    "Storage location for a password used by the host software to check   if the device parameters are "
    "accessible.  |de|Speicherstelle f\xFCr ein Pa\xDFwort zur Verwendung f\xFCr den Host, dient   zur \xDC" "berpr\xFC" "fung der "
    "Zugriffsrechte.  |fr|Emplacement de m\xE9moire pour le mot de passe utilis\xE9 par le logiciel   h\xF4te pour "
    "v\xE9rifier les droits d'acc\xE8s.  |it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   "
    "per il controllo dei diritti di accesso.  |es|Posici\xF3n de memoria para una contrase\xF1" "a destinada al host; "
    "sirve   para verificar los derechos de acceso. ";

// The unit-to-bus switch's label: its confirmations and its matrix position.
inline constexpr char kSetUnitToBus[] = "V6H1   Set Unit to Bus  |de|V6H1   Setze Einheit";

}  // namespace sharedtext

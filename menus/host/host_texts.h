// Texts that several host items carry.
#pragma once

namespace hosttext {

// The write-locking parameter, as its two copies and the host's lock menu show it.
constexpr char kWriteLocking[] =
    "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de s\xE9" "curit\xE9  |it|Chiusura di sicurezza  |es|Cierre de "
    "seguridad";
constexpr char kWriteLockingHelp[] =
    "Storage location for a password used by the host software to check   if the device parameters are accessible.  "
    "|de|Speicherstelle f\xFCr ein Pa\xDFwort zur Verwendung f\xFCr den Host, dient   zur \xDC" "berpr\xFC" "fung der Zugriffsrechte.  "
    "|fr|Emplacement de m\xE9moire pour le mot de passe utilis\xE9 par le logiciel   h\xF4te pour v\xE9rifier les droits d'acc\xE8s.  "
    "|it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   per il controllo dei diritti di "
    "accesso.  |es|Posici\xF3n de memoria para una contrase\xF1" "a destinada al host; sirve   para verificar los derechos de "
    "acceso. ";

constexpr char kAnalogInputBlock[] =
    "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entr\xE9" "e analogique  |it|Blocco funzionale 1 - Ingresso "
    "analogico  |es|Bloque de funci\xF3n 1 - Entrada anal\xF3gica";
constexpr char kOutput[] = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";

}  // namespace hosttext

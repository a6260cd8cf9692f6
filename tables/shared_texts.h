// Texts that items of several subsystems carry.
#pragma once

namespace sharedtext {

// The help of the write-locking code: on the code itself, its matrix
// position, its dialog, the host's copies and lock menu.
inline constexpr char kWriteLockingHelp[] =
    "Storage location for a password used by the host software to check   if the device parameters are "
    "accessible.  |de|Speicherstelle f\xFCr ein Pa\xDFwort zur Verwendung f\xFCr den Host, dient   zur \xDC" "berpr\xFC" "fung der "
    "Zugriffsrechte.  |fr|Emplacement de m\xE9moire pour le mot de passe utilis\xE9 par le logiciel   h\xF4te pour "
    "v\xE9rifier les droits d'acc\xE8s.  |it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   "
    "per il controllo dei diritti di accesso.  |es|Posici\xF3n de memoria para una contrase\xF1" "a destinada al host; "
    "sirve   para verificar los derechos de acceso. ";

// The master reset: the physical block's page, the device's dialog and the
// host's reset menu.
inline constexpr char kMasterReset[] =
    "Master Reset  |de|R\xFC" "cksetzen  |fr|Remise \xE0 z\xE9ro  |it|Reset  |es|Reset maestro";
inline constexpr char kMasterResetHelp[] =
    "Commands the field device electronics to reset.  |de|Bewirkt ein R\xFC" "cksetzen der Feldger\xE4te-Elektronik.  "
    "|fr|Commande la remise \xE0 z\xE9ro du syst\xE8me \xE9lectronique de l'appareil de terrain.  |it|Genera un reset "
    "della parte elettronica degli apparecchi di campo.  |es|Efect\xFA" "a un reset de la electr\xF3nica del aparato "
    "de campo.";

// The help of the analog-input block's alarm overview page, offline and
// online.
inline constexpr char kAlarmOverviewHelp[] =
    "Column 1: limit, column 2: state, column 3: alarm value  |de|Spalte 1: Grenzwert, Spalte 2: Zustand, "
    "Spalte 3: Alarmwert  |fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  "
    "|it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme  |es|Columna 1: l\xEDmite, "
    "Columna 2: estado, Columna 3: valor alarma";

// The unit-to-bus switch's label: its confirmations and its matrix position.
inline constexpr char kSetUnitToBus[] = "V6H1   Set Unit to Bus  |de|V6H1   Setze Einheit";

}  // namespace sharedtext

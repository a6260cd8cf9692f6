// Texts that several host items carry.
#pragma once

namespace hosttext {

// The write-locking parameter, as its two copies and the host's lock menu show it.
constexpr char kWriteLocking[] =
    "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de s\xE9" "curit\xE9  |it|Chiusura di sicurezza  |es|Cierre de "
    "seguridad";
constexpr char kAnalogInputBlock[] =
    "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entr\xE9" "e analogique  |it|Blocco funzionale 1 - Ingresso "
    "analogico  |es|Bloque de funci\xF3n 1 - Entrada anal\xF3gica";
constexpr char kOutput[] = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";

}  // namespace hosttext

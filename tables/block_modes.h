// The block modes and the alarm-sum bits every block of the device shares:
// the values of the enumerated modes are the masks of the permitted mode.
#pragma once

#include <cstdint>

#include "variable_family.h"

namespace blockmodes {

inline constexpr std::int32_t kAuto = 0x08;

inline constexpr family::EnumRow kModes[] = {
    {0x02, "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade d\xE9port\xE9" "e  |it|Cascata remota  |es|Cascada remota "},
    {kAuto, "AUTO"},
    {0x10, "MAN"},
    {0x20, "Local Override (LO)  |de|Lokale \xDC" "berlagerung  |fr|Commande de hevauchement locale prioritaire  |it|Comando locale (il comando locale ha priorit\xE0 sul comando automatico)  |es|Superposici\xF3n local"},
    {0x80, "Out of Service (O/S)  |de|Au\xDF" "er Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"},
};

inline constexpr family::EnumRow kAlarms[] = {
    {0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
    {0x8000, "Parameter modification  |de|Parametersatz-\xC4nderung  |fr|Modification du jeu de param\xE8tres  |it|Modifica set di parametri  |es|Modificaci\xF3n de los par\xE1metros"},
};

}  // namespace blockmodes

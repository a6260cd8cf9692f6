// The PA status byte as two enumerated variables: the quality (bits 7 to 2,
// mask 0xFC) and the limit (bits 1 to 0, mask 0x03), each shifted down to
// bit 0, so that the status byte is 4 * quality + limit. Every variable that
// carries a PA status takes its rows from here.
#pragma once

#include "variable_family.h"

namespace pastatus {

// The texts of the two variables that carry a status byte.
inline constexpr char kQualityLabel[] = "Quality  |de|Qualit\xE4t  |fr|Qualit\xE9  |it|Qualit\xE0  |es|Calidad";
// Label of the limit variable, whose rows are kLimit below. Together with the quality variable it
// splits one status byte. For example, 0x86 is 134 = 4 * 33 + 2, which gives quality row 33, Good:
// Update event, and limit row 2, Limit overflow. Each text in this file starts with the default
// wording, followed by one part per language after a marker of the form |de|. A language without
// its own part, such as German in the OK row, has only the default text to fall back on.
inline constexpr char kLimitLabel[] = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status";
// Help text of the quality variable; this file gives the limit variable no help text. The adjacent
// literals join into one string. Where an escaped byte is followed by a letter from a to f, the
// literal is closed and reopened, as in the \xE9" "e pieces of kQuality. Without that split, a hex
// escape would take every following hex digit as part of itself, so \xE9e would be read as a
// single escape. Any edit to these texts has to keep those splits.
inline constexpr char kQualityHelp[] =
    "Contains the following states of quality: Good, Uncertain, Bad.  |de|Enth\xE4lt die folgenden "
    "Qualit\xE4tszust\xE4nde: Gut, Unsicher, Schlecht.  |fr|Contient les \xE9tats de qualit\xE9 suivants : Bon, "
    "Douteux, Mauvais.  |it|Contiene i seguenti stati di qualit\xE0: Buono, Incerto, Scarto.  |es|Contiene los "
    "siguientes estados de calidad: Bueno, Inseguro, Malo.";

// Good (status bytes 0x80 to 0xA4), Uncertain (0x40 to 0x5C), Bad (0x00 to
// 0x1C), in the order the host shows them; no row for 8 to 15, 24 to 31, 39
// and 42 to 63. Every row's help is the empty text.
inline constexpr family::EnumRow kQuality[] = {
    {32, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno "},
    {33, "Good: Update event  |de|Gut: Parametrierung ge\xE4ndert  |fr|Bon : Update event  |it|Buono: Update event  "
         "|es|Bueno: Update event"},
    {34, "Good: warning Limit  |de|Gut: Warngrenze  |fr|Bon : limite d'avertissement  |it|Buono: limite avviso  "
         "|es|Bueno: L\xEDmite de advertencia"},
    {35, "Good: alarm Limit  |de|Gut: Alarmgrenze  |fr|Bon : limite d'alarme  |it|Buono: limite allarme  "
         "|es|Bueno: L\xEDmite de alarma"},
    {36, "Good: unacknowledged block alarm  |de|Gut: unquittierter Blockalarm  |fr|Bon : bloc d'alarme non valid\xE9  "
         "|it|Buono: allarme di blocco non confermato  |es|Bueno: Alarma en bloque ignorada"},
    {37, "Good: unacknowledged Warning  |de|Gut: unquittierte Warnung  |fr|Bon : avertissement non valid\xE9  "
         "|it|Buono: avviso non confermato  |es|Bueno: Advertencia ignorada"},
    {38, "Good: unacknowledged Alarm  |de|Gut: unquittierter Alarm  |fr|Bon : alarme non valid\xE9" "e  "
         "|it|Buono: allarme non confermato  |es|Bueno: Alarma ignorada"},
    {40, "Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  |fr|Bon : initialiser le disposiif de s\xE9" "curit\xE9  "
         "|it|Buono: vai in posizione di sicurezza  |es|Bueno: Pasa a autoprotecci\xF3n"},
    {41, "Good: Maintenance required.  |de|Gut: Wartung erforderlich.  |fr|Bon: Maintenance n\xE9" "cessaire  "
         "|it|Buono: manutenzione necessaria.  |es|Bueno: Requiere mantenimiento."},
    {16, "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |es|Inseguro"},
    {17, "Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  |fr|Douteux : derni\xE8re valeur "
         "utilisable  |it|Incerto: ultimo valore utilizzabile  |es|Inseguro: \xDAltimo valor utilizable"},
    {18, "Uncertain: substitute value  |de|Unsicher: Ersatzwert  |fr|Douteux : valeur de remplacement  "
         "|it|Incerto: valore sostitutivo  |es|Inseguro: Valor substitutivo"},
    {19, "Uncertain: initial value  |de|Unsicher: Initialwert  |fr|Douteux : valeur initiale  "
         "|it|Incerto: valore iniziale  |es|Inseguro: Valor inicial"},
    {20, "Uncertain: Value uncertain  |de|Unsicher: Wert ungenau  |fr|Douteux : valeur impr\xE9" "cise  "
         "|it|Incerto: valore impreciso  |es|Inseguro: valor inexacto"},
    {21, "Uncertain: Range violation  |de|Unsicher: au\xDF" "erhalb Wertebereich  |fr|Douteux : hors plage de valeurs  "
         "|it|Incerto: oltre il campo valori  |es|Inseguro: por fuera del margen"},
    {22, "Uncertain: Sub-normal  |de|Unsicher: unnormal  |fr|Douteux : anormal  |it|Incerto: anomalo  "
         "|es|Inseguro: anormal"},
    {23, "Uncertain: configuration error  |de|Unsicher: Konfigurationsfehler  |fr|Douteux : erreur de configuration  "
         "|it|Incerto: errore di configurazione  |es|Inseguro: Error de configuraci\xF3n"},
    {0, "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |es|Malo"},
    {1, "Bad: configuration error  |de|Schlecht: Konfigurationsfehler  |fr|Mauvais : erreur de configuration  "
        "|it|Scarto: errore di configurazione  |es|Malo: Error de configuraci\xF3n"},
    {2, "Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison  "
        "|it|Scarto: nessun collegamento  |es|Malo: sin conexi\xF3n"},
    {3, "Bad: device failure  |de|Schlecht: Ger\xE4tefehler  |fr|Mauvais : erreur de l'appareil  "
        "|it|Scarto: errore apparrecchio  |es|Malo: Aparato averiado"},
    {4, "Bad: sensor failure  |de|Schlecht: Sensorfehler  |fr|Mauvais : erreur de d\xE9tecteur  "
        "|it|Scarto: errore trasduttore  |es|Malo: Sensor averiado"},
    {5, "Bad: last usable value (no comm.)  |de|Schlecht: letzter brauchbarer Wert (keine Komm.)  "
        "|fr|Mauvais : derni\xE8re valeur utilisable (pas de comm.)  |it|Scarto: ultimo valore utilizzabile "
        "(nessuna com.)  |es|Malo: \xFAltimo valor utilizable (sin com.)"},
    {6, "Bad: no usable value (no comm.)  |de|Schlecht: kein brauchbarer Wert (keine Komm.)  "
        "|fr|Mauvais : pas de valeur utilisable (pas de comm.)  |it|Scarto: nessun valore utilizzabile "
        "(nessuna com.)  |es|Malo: ning\xFAn valor utilizable (sin com.)"},
    {7, "Bad: out of service  |de|Schlecht: au\xDF" "er Betrieb  |fr|Mauvais : Hors service  "
        "|it|Scarto: fuori servizio  |es|Malo: Fuera de servicio"},
};

// The limit bits 00 to 11; the row OK has no German text.
inline constexpr family::EnumRow kLimit[] = {
    {0, "OK  |fr|OK  |it|OK  |es|OK"},
    {1, "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inf\xE9rieure non atteinte  "
        "|it|Valore limite superato verso il basso  |es|Por debajo del l\xEDmite inferior"},
    {2, "Limit overflow  |de|Grenzwert \xFC" "berschritten  |fr|Valeur inf\xE9rieure d\xE9pass\xE9" "e  "
        "|it|Valore limite superato verso l'alto  |es|Por encima del l\xEDmite superior"},
    {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |es|Valor constante"},
};

}  // namespace pastatus

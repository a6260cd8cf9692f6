// Texts the analog-input block shows in more than one place: a variable's
// label that a page, a collection member or another label repeats.
#pragma once

namespace analoginput {

// The block's own name has no German part.
inline constexpr char kBlockLabel[] =
    "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entr\xE9" "e analogique  "
    "|it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de funci\xF3n 1 - Entrada anal\xF3gica";

// Shared label text. Like every text here, the English part comes first and each further language
// follows a "|xx|" marker preceded by two blanks, so a reworded language part must keep that
// marker.
inline constexpr char kOutputValue[] =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";
// A literal is split wherever a special letter is followed by a letter that is also a hex digit,
// as in "Prozessgr\xF6\xDF" "e". A C++ hex escape takes every hex digit that follows it, so
// "\xDFe" would be one out-of-range escape instead of two characters.
inline constexpr char kOutputValueHelp[] =
    "Output Value: Process variable (including transfer function and damping   settings). In MAN mode the output "
    "value may be specified by an operator."
    "  |de|Ausgangswert: Prozessgr\xF6\xDF" "e (einschlie\xDFlich \xDC" "bertragungsfunktion und D\xE4mpfung). In der "
    "Betriebsart MAN kann der Ausgangswert vom Bediener vorgegeben werden."
    "  |fr|Valeur de sortie : grandeur de process (fonction de transfert et amortissement compris). En mode MAN, la "
    "valeur de sortie peut \xEAtre impos\xE9" "e par l'op\xE9rateur."
    "  |it|Valore di uscita: variabile di processo (inclusi funzione di trasferimento e smorzamento). Nel modo MAN "
    "il valore di uscita pu\xF2 essere impostato dall'operatore."
    "  |es|Valor de salida: variable de proceso (incluidas la funci\xF3n de transferencia y la amortiguaci\xF3n). En "
    "el modo MAN el operador puede fijar el valor de salida.";

// Used as the label of the simulation switch in simulation.cpp. The German and French parts repeat
// the English word but are still written out.
inline constexpr char kSimulation[] =
    "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulaci\xF3n";
// Label of the simulated value variable in simulation.cpp.
inline constexpr char kSimulationValue[] =
    "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  "
    "|es|Valor de simulaci\xF3n";
// The same split-literal rule applies here: "group\xE9" "e" keeps the e out of the escape.
inline constexpr char kAlarmSummary[] =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme group\xE9" "e  |it|Allarme cumulativo  |es|Alarma agrupada";
inline constexpr char kFailSafeMode[] =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
    "|it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo";

// The four limits, hi_hi to lo_lo: the limit variables and their alarm pages.
inline constexpr char kUpperAlarm[] =
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme sup\xE9rieure  |it|Limite allarme superiore  "
    "|es|L\xEDmite superior de alarma";
// The limit labels share their English with the bit texts further down but word the other
// languages differently, for example German "Warngrenze Oben" against "Oberer Warngrenzwert". The
// two sets are therefore separate constants, and changing one leaves the other as it is.
inline constexpr char kUpperWarning[] =
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement sup\xE9rieure  "
    "|it|Limite di avviso superiore  |es|L\xEDmite superior de advertencia";
inline constexpr char kLowerWarning[] =
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inf\xE9rieure  "
    "|it|Limite di avviso inferiore  |es|L\xEDmite inferior de advertencia";
inline constexpr char kLowerAlarm[] =
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inf\xE9rieure  |it|Limite allarme inferiore  "
    "|es|L\xEDmite inferior de alarma";

// The state fields of the four alarm records, hi_hi to lo_lo; the overview's
// collection names them alike.
inline constexpr char kUpperAlarmState[] =
    "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme sup\xE9rieure  "
    "|it|Stato Valore limite superiore allarme  |es|Status Valor l\xEDmite superior de la alarma";
// Each state text puts a status word before the bit wording of the same limit, for example German
// "Status" plus "Oberer Warngrenzwert". Both are written out in full, so a change to one is not
// carried into the other.
inline constexpr char kUpperWarningState[] =
    "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement sup\xE9rieure  "
    "|it|Stato Valore limite superiore avviso  |es|Status Valor l\xEDmite superior de advertencia";
inline constexpr char kLowerWarningState[] =
    "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inf\xE9rieure  "
    "|it|Stato Valore limite inferiore avviso  |es|Status Valor l\xEDmite inferior de advertencia";
inline constexpr char kLowerAlarmState[] =
    "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inf\xE9rieure  "
    "|it|Stato Valore limite inferiore allarme  |es|Status Valor l\xEDmite inferior de la alarma";

// The limit bits of the alarm sums, which are also the alarm records' raised
// state; three blanks before their Spanish part, as the device shows them.
inline constexpr char kUpperAlarmBit[] =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme sup\xE9rieure  "
    "|it|Valore limite superiore allarme   |es|Valor l\xEDmite superior de la alarma";
inline constexpr char kUpperWarningBit[] =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement sup\xE9rieure  "
    "|it|Valore limite superiore avviso   |es|Valor l\xEDmite superior de advertencia";
inline constexpr char kLowerAlarmBit[] =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inf\xE9rieure  "
    "|it|Valore limite inferiore allarme   |es|Valor l\xEDmite inferior de la alarma";
// Declared after the lower alarm, unlike the hi_hi to lo_lo order of the other groups. Nothing
// depends on that order, since each text is taken by its name.
inline constexpr char kLowerWarningBit[] =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inf\xE9rieure  "
    "|it|Valore limite inferiore avviso   |es|Valor l\xEDmite inferior de advertencia";

}  // namespace analoginput

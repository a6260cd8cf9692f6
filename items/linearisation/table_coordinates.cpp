// The coordinate count and the 62 coordinate variables of the linearisation
// table. Every coordinate comes from one rule per point; the three items that
// depart from it (x[0]'s pre-write list, the helps of x[1] and x[30]) are data
// of that rule, not rows of their own.
#include <array>

#include "row_index.h"
#include "table_points.h"

using family::ActionKind;
using family::Bound;
using family::Value;
using family::VariableRow;

namespace {

constexpr char kCountLabel[] = "Number of used Coordinates  |de|Anzahl benutzter St\xFCtzstellen";
constexpr char kCountHelp[] = "The actual number of used coordinates.  |de|Aktuelle Anzahl benutzter St\xFCtzstellen.";

constexpr char kOutputHelp[] =
    "Output value of the coordinate. Defines the output value of the point   specified by the coordinate index "
    "(user-defined characteristic).  |de|St\xFCtzstellen-Ausgangswert. Definiert den Ausgangswert des \xFC" "ber die   "
    "St\xFCtzstellen-Nr. bestimmten Punktes (Anwenderlinearisierung).  |fr|Valeur de sortie du noeud "
    "d'interpolation. D\xE9" "finit la valeur de sortie   du point d\xE9termin\xE9 par le biais du No de noeud "
    "d'interpolation (lin\xE9" "arisation   utilisateur).  |it|Valore di uscita delle coordinate. Definisce il "
    "valore di uscita   del punto di riferimento delle coordinate (linearizzazione utiente).  |es|Valor inicial de "
    "la coordinada: Define el valor inicial del punto   especificado a trav\xE9s del \xED" "ndice coordinado "
    "(linealizaci\xF3n definida   por el usuario).";
// The input text keeps the blank after its last full stop.
constexpr char kInputHelp[] =
    "Input value of the coordinate. Defines the input value of the point   specified by the coordinate index "
    "(user-defined characteristic).  |de|St\xFCtzstellen-Eingangswert. Definiert den Eingangswert des \xFC" "ber die   "
    "St\xFCtzstellen-Nr. bestimmten Punktes (Anwenderlinearisierung).  |fr|Valeur d'entr\xE9" "e du noeud "
    "d'interpolation. D\xE9" "finit la valeur d'entr\xE9" "e   du point d\xE9termin\xE9 par le biais du No de noeud "
    "d'interpolation (lin\xE9" "arisation   utilisateur).  |it|Valore di ingresso del punto di riferimento delle "
    "coordinate. Definisce   il valore di ingresso del punto di riferimento delle coordinate (linearizzazione "
    "utente).  |es|Valor de entrada de la coordinada: Define el valor de entrada del   punto especificado a trav\xE9s "
    "del \xED" "ndice coordinado (linealizaci\xF3n   definida por el usuario). ";

// The rule's exceptions: x[1] and x[30] show the output text, and x[0]
// opens the transfer before it selects its point.
constexpr std::int32_t kOutputHelpInputs[] = {1, 30};
constexpr std::int32_t kPoint0PreWrite[] = {ddid::method_start_table_transfer, ddid::method_set_tab_entry_0};

// The count is local: no command carries it, and it makes no handling call.
constexpr VariableRow kCount = VariableRow(ddid::trans1_tab_coordinate_number_loc, DDV_UNSIGNED, 1)
                                   .label(kCountLabel)
                                   .help(kCountHelp)
                                   .classes(ddclass::kLocal)
                                   .defaults(Value::integer(0))
                                   .range(Bound::of(Value::integer(0)),
                                          Bound::of(Value::integer(tablepoints::kPoints)));

// Labels: ten blanks, "x[" or "y[", the point, "]".
constexpr std::size_t kLabelSize = 16;
struct Labels {
    char x[tablepoints::kPoints][kLabelSize];
    char y[tablepoints::kPoints][kLabelSize];
};

constexpr void writeLabel(char (&text)[kLabelSize], char axis, std::int32_t n) {
    std::size_t k = 0;
    for (; k < 10; ++k) text[k] = ' ';
    text[k++] = axis;
    text[k++] = '[';
    if (n >= 10) text[k++] = static_cast<char>('0' + n / 10);
    text[k++] = static_cast<char>('0' + n % 10);
    text[k++] = ']';
    text[k] = '\0';
}

constexpr Labels makeLabels() {
    Labels labels{};
    for (std::int32_t n = 0; n < tablepoints::kPoints; ++n) {
        writeLabel(labels.x[n], 'x', n);
        writeLabel(labels.y[n], 'y', n);
    }
    return labels;
}

constexpr Labels kLabels = makeLabels();

// N/30 to six significant digits, as the nearest double: the decimal is
// rounded in integers and divided once, so point 1 is the double of
// 0.0333333, not of 1/30.
constexpr double pointDefault(std::int32_t n) {
    const std::int64_t scale = n < 3 ? 10000000 : n < 30 ? 1000000 : 100000;
    const std::int64_t digits = (n * scale + 15) / 30;
    return static_cast<double>(digits) / static_cast<double>(scale);
}

constexpr bool showsOutputHelp(std::int32_t n) {
    for (std::int32_t k : kOutputHelpInputs)
        if (k == n) return true;
    return false;
}

constexpr VariableRow coordinate(std::int32_t id, const char* label, const char* help, std::int32_t n) {
    return VariableRow(id, DDV_FLOAT)
        .label(label)
        .help(help)
        .classes(ddclass::kContained)
        .defaults(Value::real(pointDefault(n)))
        .readWrite();
}

constexpr VariableRow yRow(std::int32_t n) {
    return coordinate(tablepoints::y(n), kLabels.y[n], kOutputHelp, n)
        .action(ActionKind::PostWrite, ddid::method_end_table_transfer);
}

constexpr VariableRow xRow(std::int32_t n) {
    const char* help = showsOutputHelp(n) ? kOutputHelp : kInputHelp;
    const VariableRow row =
        coordinate(tablepoints::x(n), kLabels.x[n], help, n).action(ActionKind::PreRead, tablepoints::entryMethod(n));
    return n == 0 ? row.action(ActionKind::PreWrite, kPoint0PreWrite)
                  : row.action(ActionKind::PreWrite, tablepoints::entryMethod(n));
}

constexpr std::size_t kRowCount = 1 + 2 * tablepoints::kPoints;

// Row k in id order: the count, then y[N], x[N] for each point.
constexpr VariableRow rowAt(std::size_t k) {
    if (k == 0) return kCount;
    const auto n = static_cast<std::int32_t>((k - 1) / 2);
    return k % 2 == 1 ? yRow(n) : xRow(n);
}

constexpr std::array<VariableRow, kRowCount> kRows = tablepoints::generate<VariableRow, kRowCount>(rowAt);

}  // namespace

const family::VariableRows ddrows::linearisation_table_coordinates{kRows};

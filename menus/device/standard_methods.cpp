// The host's own functions as the device menus offer them (bus address,
// loading, toolbar, status bar, refresh), and a method no item names: the
// module gives only their attributes, and their runs have no statements.
#include "item_ids.h"
#include "row_index.h"

using family::MethodRow;

namespace {

constexpr MethodRow standard(std::int32_t id, const char* label) {
    return MethodRow(id, DDA_OFFLINE, ddclass::kMethodContained).label(label);
}

constexpr MethodRow kMethods[] = {
    standard(ddid::std_NodeAddress, "Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  "
                                    "|it|Assegna indirizzo ...  |es|&Asignar direcci\xF3n..."),
    standard(ddid::std_LoadinDevice, "Load to &Device  |de|Laden in &Ger\xE4t  |fr|Charger dans l'&appareil  "
                                     "|it|&Carica nel dispositivo  |es|Cargar en &aparato"),
    standard(ddid::std_LoadinPC, "Load to &PG/PC  |de|Laden in &PG/PC  |fr|Charger dans &PG/PC  |it|Carica &nel PG/PC  "
                                 "|es|Cargar en &PG/PC"),
    standard(ddid::std_Funktionsleiste, "&Toolbar  |de|&Funktionsleiste  |fr|Barre d'o&utils  |it|&Barra degli "
                                        "strumenti  |es|Barra de &herramientas"),
    standard(ddid::std_Statuszeile, "&Status Bar  |de|&Statuszeile  |fr|Ba&rre d'\xE9tat  |it|Barra di st&ato  "
                                    "|es|Barra de &estado"),
    standard(ddid::std_Update, "&Update\tF5  |de|A&ktualisieren\tF5  |fr|A&ctualiser\tF5  |it|&Aggiorna\tF5  "
                               "|es|A&ctualizar\tF5"),
    standard(ddid::meth_invisible, ""),  // its validity rule hides it
};

}  // namespace

const family::MethodRows ddrows::device_standard_methods{kMethods};

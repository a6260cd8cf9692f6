// The physical block's header parameters: the twelve members of the block
// object record, the static revision, tag, strategy and alert key. All are
// constant descriptions of device values.
#include "block_header.h"
#include "item_ids.h"
#include "row_index.h"

using family::EnumRow;
using family::Value;
using family::VariableRow;
using blockheader::parameter;
using blockheader::kProfileRevisions;
using blockheader::kProfiles;

namespace {

constexpr EnumRow kBlockObject[] = {
    {1, "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque f\xEDsico", ""}};
constexpr EnumRow kParentClass[] = {
    {1, "Transmitter  |de|Me\xDFumformer  |fr|Transmetteur  |it|Trasduttore di misura  |es|Transductor de medida", ""}};
constexpr EnumRow kBlockClass[] = {
    {250, "Not used  |de|Nicht verwendet  |fr|Non utilis\xE9  |it|Non utilizzato  |es|No utilizado", ""}};

constexpr VariableRow kVariables[] = {
    parameter(ddid::phys_blk_reserve, DDV_UNSIGNED, 1,
                   "Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Param\xE8tre de profil r\xE9serv\xE9  |it|Parametro di profilo riservato  |es|Par\xE1metro de perfil reservado",
                   "Parameter is reserved and contains no relevant data."
                   "  |de|Parameter ist reserviert und enth\xE4lt keine relevanten Daten."
                   "  |fr|Param\xE8tre r\xE9serv\xE9, ne contient aucune donn\xE9" "e pertinente."
                   "  |it|Parametro riservato, non contiene dati rilevanti."
                   "  |es|Par\xE1metro reservado, no contiene datos relevantes.")
        .read(),
    parameter(ddid::phys_blk_object, DDV_ENUMERATED, 1,
                   "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque",
                   "Type of related block."
                   "  |de|Typ des zugeh\xF6rigen Blocks."
                   "  |fr|Type du bloc associ\xE9."
                   "  |it|Tipo del blocco associato."
                   "  |es|Tipo del bloque asociado.")
        .maxEnum(1).rows(kBlockObject).read(),
    parameter(ddid::phys_blk_parent_class, DDV_ENUMERATED, 1,
                   "Parent Class  |de|Hauptklasse  |fr|Cat\xE9gorie principale  |it|Classe principale  |es|Clase principal",
                   "Parent Class: Defines the physical block parent class (Transmitter,   Actuator, Controller etc.)."
                   "  |de|Hauptklasse: Legt die Hauptklasse des Physical Block fest (Messumformer, Stellger\xE4t, Regler usw.)."
                   "  |fr|Cat\xE9gorie principale : d\xE9" "finit la cat\xE9gorie principale du bloc physique (transmetteur, actionneur, r\xE9gulateur, etc.)."
                   "  |it|Classe principale: definisce la classe principale del blocco fisico (trasmettitore, attuatore, regolatore ecc.)."
                   "  |es|Clase principal: define la clase principal del bloque f\xEDsico (transmisor, actuador, controlador, etc.).")
        .maxEnum(1).rows(kParentClass).read(),
    parameter(ddid::phys_blk_class, DDV_ENUMERATED, 1,
                   "Class  |de|Klasse  |fr|Cat\xE9gorie  |it|Classe  |es|Clase",
                   "Class: Defines the physical block class (Device type)."
                   "  |de|Klasse: Legt die Klasse des Physical Block fest (Ger\xE4tetyp)."
                   "  |fr|Cat\xE9gorie : d\xE9" "finit la cat\xE9gorie du bloc physique (type d'appareil)."
                   "  |it|Classe: definisce la classe del blocco fisico (tipo di apparecchio)."
                   "  |es|Clase: define la clase del bloque f\xEDsico (tipo de aparato).")
        .maxEnum(0).defaults(Value::integer(250)).rows(kBlockClass).read(),
    parameter(ddid::phys_blk_dd_reference, DDV_UNSIGNED, 4,
                   "DD Reference  |de|DD-Referenz  |fr|R\xE9" "f\xE9rence DD  |it|Referenza DD  |es|Referencia DD",
                   "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision of the Device Description."
                   "  |de|Die DD-Referenz besteht aus dem Herstellercode, dem Ger\xE4tetyp, der Ger\xE4terevision und der Revision der Ger\xE4tebeschreibung."
                   "  |fr|La r\xE9" "f\xE9rence DD se compose du code constructeur, du type d'appareil, de la r\xE9vision de l'appareil et de la r\xE9vision de la description d'appareil."
                   "  |it|La referenza DD \xE8 composta dal codice del costruttore, dal tipo di apparecchio, dalla revisione dell'apparecchio e dalla revisione della descrizione dell'apparecchio."
                   "  |es|La referencia DD consta del c\xF3" "digo del fabricante, el tipo de aparato, la revisi\xF3n del aparato y la revisi\xF3n de la descripci\xF3n del aparato.")
        .read(),
    parameter(ddid::phys_blk_dd_rev, DDV_UNSIGNED, 2,
                   "DD Revision  |de|DD-Revision  |fr|R\xE9vision DD  |it|Revisione DD  |es|Revisi\xF3n DD ",
                   "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host."
                   "  |de|Revision der Ger\xE4tebeschreibung (z. B. ge\xE4nderte Men\xFCstruktur, nicht die Ger\xE4terevision). In einem Host gibt es je Ger\xE4tetyp und je Ger\xE4terevision nur eine DD-Revision."
                   "  |fr|R\xE9vision de la description d'appareil (p. ex. structure de menus modifi\xE9" "e ; il ne s'agit pas de la r\xE9vision de l'appareil). Dans un h\xF4te, il n'existe qu'une r\xE9vision DD par type d'appareil et par r\xE9vision d'appareil."
                   "  |it|Revisione della descrizione dell'apparecchio (p. es. struttura dei menu modificata; non \xE8 la revisione dell'apparecchio). In un host esiste una sola revisione DD per tipo di apparecchio e per revisione dell'apparecchio."
                   "  |es|Revisi\xF3n de la descripci\xF3n del aparato (p. ej. estructura de men\xFAs modificada; no es la revisi\xF3n del aparato). En un host solo existe una revisi\xF3n DD por tipo de aparato y por revisi\xF3n del aparato.")
        .read(),
    parameter(ddid::phys_blk_profile, DDV_ENUMERATED, 2,
                   "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
                   "Class and term of the profile associated with the block."
                   "  |de|Klasse und Bezeichnung des dem Block zugeordneten Profils."
                   "  |fr|Cat\xE9gorie et d\xE9signation du profil associ\xE9 au bloc."
                   "  |it|Classe e denominazione del profilo associato al blocco."
                   "  |es|Clase y denominaci\xF3n del perfil asociado al bloque.")
        .maxEnum(0x4082).rows(kProfiles).read(),
    parameter(ddid::phys_blk_profile_rev, DDV_ENUMERATED, 2,
                   "Profile Revision  |de|Profil-Revision  |fr|R\xE9vision de profil  |it|Versione profilo  |es|Versi\xF3n del perfil",
                   "Revision number of the profile relating to the block."
                   "  |de|Revisionsnummer des zum Block geh\xF6renden Profils."
                   "  |fr|Num\xE9ro de r\xE9vision du profil relatif au bloc."
                   "  |it|Numero di revisione del profilo relativo al blocco."
                   "  |es|N\xFAmero de revisi\xF3n del perfil correspondiente al bloque.")
        .maxEnum(0).defaults(Value::integer(768)).rows(kProfileRevisions).read(),
    parameter(ddid::phys_blk_execution_time, DDV_UNSIGNED, 1,
                   "Execution Time  |de|Ausf\xFChrungszeit  |fr|Temps d'ex\xE9" "cution  |it|Tempo di esecuzione  |es|Periodo de ejecuci\xF3n",
                   "Parameter is reserved for future use and contains no relevant data."
                   "  |de|Parameter ist f\xFCr k\xFCnftige Verwendung reserviert und enth\xE4lt keine relevanten Daten."
                   "  |fr|Param\xE8tre r\xE9serv\xE9 pour une utilisation future, ne contient aucune donn\xE9" "e pertinente."
                   "  |it|Parametro riservato per usi futuri, non contiene dati rilevanti."
                   "  |es|Par\xE1metro reservado para uso futuro, no contiene datos relevantes.")
        .read(),
    parameter(ddid::phys_blk_num_parameters, DDV_UNSIGNED, 2,
                   "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de param\xE8tres  |it|Numero parametri  |es|Cantidad de par\xE1metros",
                   "Number of used indices (parameters) of a block including the non-implemented   optional parameters."
                   "  |de|Anzahl der belegten Indizes (Parameter) eines Blocks einschlie\xDFlich der nicht implementierten optionalen Parameter."
                   "  |fr|Nombre d'index (param\xE8tres) utilis\xE9s d'un bloc, y compris les param\xE8tres optionnels non impl\xE9ment\xE9s."
                   "  |it|Numero di indici (parametri) utilizzati di un blocco, inclusi i parametri opzionali non implementati."
                   "  |es|Cantidad de \xEDndices (par\xE1metros) utilizados de un bloque, incluidos los par\xE1metros opcionales no implementados.")
        .read(),
    parameter(ddid::phys_blk_index_view_1, DDV_UNSIGNED, 2,
                   "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di visualizzazione_1  |es|\xCDndice de View_1",
                   "The index of the View 1."
                   "  |de|Der Index von View 1."
                   "  |fr|L'index de la visualisation 1."
                   "  |it|L'indice della visualizzazione 1."
                   "  |es|El \xEDndice de View 1.")
        .read(),
    parameter(ddid::phys_blk_num_view_lists, DDV_UNSIGNED, 1,
                   "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  |it|Numero liste di visualizzazione  |es|N\xFAmero de listados de visualizaci\xF3n",
                   "Number of view lists defined in a block."
                   "  |de|Anzahl der in einem Block definierten Anzeigelisten."
                   "  |fr|Nombre de listes d'affichage d\xE9" "finies dans un bloc."
                   "  |it|Numero di liste di visualizzazione definite in un blocco."
                   "  |es|N\xFAmero de listados de visualizaci\xF3n definidos en un bloque.")
        .read(),
    parameter(ddid::phys_st_rev, DDV_UNSIGNED, 2,
                   "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N\xB0 de r\xE9vision statique  |it|N\xB0 di revisione statica  |es|Revisi\xF3n est\xE1tica n\xB0",
                   "The revision level of the static data associated with the block.   The Static Revision No. is changed by the device each time data are   written to the static parameter."
                   "  |de|Der Revisionsstand der statischen Daten des Blocks. Die statische Rev.-Nr. wird vom Ger\xE4t bei jedem Schreiben eines statischen Parameters ge\xE4ndert."
                   "  |fr|Niveau de r\xE9vision des donn\xE9" "es statiques associ\xE9" "es au bloc. Le N\xB0 de r\xE9vision statique est modifi\xE9 par l'appareil \xE0 chaque \xE9" "criture de donn\xE9" "es dans un param\xE8tre statique."
                   "  |it|Livello di revisione dei dati statici associati al blocco. Il N\xB0 di revisione statica viene modificato dall'apparecchio ogni volta che vengono scritti dati in un parametro statico."
                   "  |es|Nivel de revisi\xF3n de los datos est\xE1ticos asociados al bloque. El aparato modifica la revisi\xF3n est\xE1tica n\xB0 cada vez que se escriben datos en el par\xE1metro est\xE1tico.")
        .defaults(Value::integer(0)).read(),
    parameter(ddid::phys_tag_desc, DDV_STRING, 32,
                   "TAG  |fr|Rep\xE8re de l'appareil  |it|TAG  |es|TAG",
                   "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant."
                   "  |de|Text; beliebig verwendbar. Empfohlen ist die Verwendung als eindeutige Bezeichnung eines Feldger\xE4ts in der Anlage."
                   "  |fr|Texte ; utilisation libre. Il est recommand\xE9 de l'utiliser comme rep\xE8re unique d'un appareil de terrain dans l'installation."
                   "  |it|Testo; utilizzabile liberamente. Si raccomanda di utilizzarlo come identificativo univoco di un apparecchio da campo nell'impianto."
                   "  |es|Texto; de uso libre. Se recomienda utilizarlo como identificaci\xF3n un\xEDvoca de un aparato de campo en la planta.")
        .readWrite(),
    parameter(ddid::phys_strategy, DDV_UNSIGNED, 2,
                   "Strategy  |de|Strategie  |fr|Strat\xE9gie  |it|Strategia  |es|Estrategia",
                   "The strategy field can be used to help group blocks. These data are   not checked or processed by the block."
                   "  |de|Das Feld Strategie kann zur Gruppierung von Bl\xF6" "cken verwendet werden. Diese Daten werden vom Block weder gepr\xFC" "ft noch verarbeitet."
                   "  |fr|Le champ strat\xE9gie peut servir \xE0 regrouper des blocs. Ces donn\xE9" "es ne sont ni v\xE9rifi\xE9" "es ni trait\xE9" "es par le bloc."
                   "  |it|Il campo strategia pu\xF2 essere utilizzato per raggruppare i blocchi. Questi dati non vengono n\xE9 controllati n\xE9 elaborati dal blocco."
                   "  |es|El campo estrategia puede utilizarse para agrupar bloques. El bloque no comprueba ni procesa estos datos.")
        .defaults(Value::integer(0)).readWrite(),
    parameter(ddid::phys_alert_key, DDV_UNSIGNED, 1,
                   "Alert Key  |de|Alarmschl\xFCssel  |fr|Cl\xE9 d'alarme  |it|Chiave di allarme  |es|Clave de alarma",
                   "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events generated by a block."
                   "  |de|Der Alarmparameter (0 - 255) enth\xE4lt einen vom Anwender vergebenen Wert, mit dem die von einem Block erzeugten Alarme oder Ereignisse sortiert werden k\xF6nnen."
                   "  |fr|Le param\xE8tre d'alarme (0 - 255) contient une valeur attribu\xE9" "e par l'utilisateur, qui peut servir \xE0 trier les alarmes ou \xE9v\xE9nements g\xE9n\xE9r\xE9s par un bloc."
                   "  |it|Il parametro di allarme (0 - 255) contiene un valore assegnato dall'utente, utilizzabile per ordinare gli allarmi o gli eventi generati da un blocco."
                   "  |es|El par\xE1metro de alarma (0 - 255) contiene un valor asignado por el usuario que puede utilizarse para ordenar las alarmas o eventos generados por un bloque.")
        .defaults(Value::integer(0)).readWrite(),
};

}  // namespace

const family::VariableRows ddrows::physical_block_header{kVariables};

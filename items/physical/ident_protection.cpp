// The physical block's identification, diagnosis and protection parameters,
// and its manufacturer: constant descriptions of device values.
#include "block_header.h"
#include "build_settings.h"
#include "item_ids.h"
#include "manufacturer_codes.h"
#include "row_index.h"
#include "shared_texts.h"

using family::EnumList;
using family::EnumRow;
using family::Value;
using family::VariableRow;
using blockheader::parameter;

namespace {

// Bits 24 to 31, then 16 to 23, then 7, as the device lists them; the
// first row, no bit at all, is the diagnosis's own.
constexpr EnumRow kDiagnosis[] = {
    {0x00000000, "Status OK  |de|Zustand OK  |fr|Etat OK  |it|Stato OK.  |es|Estado OK", ""},
    {0x01000000, "Hardware failure electronics.  |de|Hardware-Fehler Elektronik.  |fr|Erreur du mat\xE9riel, \xE9lectronique  |it|Errore elettronica hardware.  |es|Error electr\xF3nica del hardware.", ""},
    {0x02000000, "Hardware failure mechanics.  |de|Hardware-Fehler Mechanik.  |fr|Erreur du mat\xE9riel, m\xE9" "canique  |it|Errore meccanica hardware.   |es|Error mec\xE1nica del hardware.", ""},
    {0x04000000, "Motor temperature too high.  |de|Motortemperatur zu hoch.  |fr|Temp\xE9rature moteur trop \xE9lev\xE9" "e  |it|Temperatura motore troppo elevata.  |es|Temperatura excesiva del motor.", ""},
    {0x08000000, "Electronics temperature too high.  |de|Elektroniktemperatur zu hoch.  |fr|Temp\xE9rature \xE9lectronique trop \xE9lev\xE9" "e  |it|Temperatura della parte elettronica troppo elevata.  |es|Temperatura excesiva del sistema electr\xF3nico.", ""},
    {0x10000000, "Memory checksum error.  |de|Speicher Pr\xFC" "fsummenfehler.  |fr|Erreur de total de contr\xF4le m\xE9moire.  |it|Errore cumulativo del controllo della memoria.  |es|Error de suma de control de la memoria.", ""},
    {0x20000000, "Failure in measurement.  |de|Fehler in Me\xDFwerterfassung.  |fr|Erreur de mesure  |it|Errore di acquisizione valori di misura.  |es|Error de medici\xF3n.",
     "  |es|Error de medici\xF3n. "},
    {0x40000000, "Device not initialized.  |de|Ger\xE4t nicht initialisiert.  |fr|Appareil non initialis\xE9  |it|Apparecchio non inizializzato.  |es|Aparato no inicializado.", ""},
    {0x80000000, "Selfcalibration failed.  |de|Selbstabgleich fehlerhaft.  |fr|Autocalibrage erron\xE9  |it|Autocompensazione errata.  |es|Error en la autocompensaci\xF3n. ",
     "  |it|Autocompensazione errata.  |es|Error en la autocompensaci\xF3n."},
    {0x00010000, "Zero point error (limit position).  |de|Nullpunktfehler (Endlage).  |fr|Erreur de point z\xE9ro (fin de course)  |it|Errore punto zero (finecorsa).  |es|Error l\xEDmite punto cero (posici\xF3n final).", ""},
    {0x00020000, "Power supply failed.  |de|Keine Hilfsenergie.  |fr|Pas d'\xE9nergie auxiliaire  |it|Nessuna energia ausiliaria.  |es|Fallo en la fuente de energ\xED" "a.", ""},
    {0x00040000, "Configuration not valid.  |de|Konfiguration ung\xFCltig.  |fr|Configuration non valide  |it|Configurazione non valida.  |es|Configuraci\xF3n no v\xE1lida.",
     "  |es|Configuraci\xF3n no v\xE1lida. "},
    {0x00080000, "New start-up (warm startup) carried out.  |de|Wiederanlauf (Warmstart) ausgef\xFChrt.  |fr|Red\xE9marrage (\xE0 chaud) effectu\xE9  |it|Riavviamento (avviamento a caldo) eseguito.  |es|Ejecutado reinicio (arranque en caliente) ",
     "  |es|Ejecutado reinicio (arranque en caliente)"},
    {0x00100000, "Restart (cold startup) carried out.  |de|Neuanlauf (Kaltstart) ausgef\xFChrt.  |fr|Red\xE9marrage (\xE0 froid) effectu\xE9  |it|Nuovo avviamento (avviamento a freddo) eseguito.  |es|Ejecutado reinicio (arranque en fr\xEDo)", ""},
    {0x00200000, "Maintenance required.  |de|Wartung erforderlich.  |fr|Maintenance n\xE9" "cessaire  |it|Manutenzione necessaria.  |es|Requiere mantenimiento.", ""},
    {0x00400000, "Characterization invalid.  |de|Kennlinie ung\xFCltig.  |fr|Caract\xE9ristique non valide  |it|Curva caratteristica non valida.  |es|Curva caracter\xEDstica no v\xE1lida. ", ""},
    {0x00800000, "Ident Number Violation.  |de|Verletzung der Identnummer.  |fr|Violation du num\xE9ro d'identification  |it|Violazione del numero ID.  |es|Violaci\xF3n del n\xB0 de identificaci\xF3n.",
     "Ident Number Violation: Message during cyclical operation, if the   ident number is changed acyclicly."
     "  |de|Verletzung der Identnummer: Meldung im zyklischen Betrieb, wenn die Identnummer azyklisch ge\xE4ndert wird."
     "  |fr|Violation du num\xE9ro d'identification : message en fonctionnement cyclique si le num\xE9ro d'identification est modifi\xE9 de mani\xE8re acyclique."
     "  |it|Violazione del numero ID: messaggio durante il funzionamento ciclico, se il numero ID viene modificato in modo aciclico."
     "  |es|Violaci\xF3n del n\xB0 de identificaci\xF3n: mensaje durante el funcionamiento c\xED" "clico si el n\xB0 de identificaci\xF3n se modifica de forma ac\xED" "clica."},
    {0x00000080, "More information available.  |de|Weitere Informationen verf\xFCgbar.  |fr|Informations suppl\xE9mentaires disponibles  |it|Ulteriori informazioni disponibili.  |es|M\xE1s informaci\xF3n disponible.", ""},
};

// The mask offers every diagnosis bit, without the no-bit row.
constexpr EnumList diagnosisBits() {
    // The list starts over all eighteen rows of kDiagnosis, from the no-bit "Status OK" row
    // through bit 7.
    EnumList bits(kDiagnosis);
    // Moving the start past row 0 drops the all-zero entry, which has no bit a mask could offer,
    // so the first offered row becomes 0x01000000. This relies on "Status OK" staying the first
    // row of kDiagnosis. Any other row placed first would be the one dropped.
    ++bits.rows;
    // The count must shrink with the start, from eighteen to seventeen. If the start moved without
    // the count shrinking, the list would run one row past the end of kDiagnosis.
    --bits.count;
    // The returned list still points into kDiagnosis; it holds no copy of it. It stays valid
    // because kDiagnosis is a namespace-scope constexpr array that lives for the whole program.
    // Since the function is constexpr, the mask row can call it inside the constant table below.
    return bits;
}

// Only values 0 and 1 exist. The local-operation row defaults to 1, so it starts as "Enabled".
constexpr EnumRow kLocalOperation[] = {
    {0, "Disabled  |de|Gesperrt  |fr|Inhib\xE9  |it|Disabilitato  |es|Inhibido", ""},
    {1, "Enabled  |de|Freigegeben  |fr|Valid\xE9  |it|Abilitato  |es|Habilitado", ""},
};
// Value 0 selects the profile-specific number and 1 the manufacturer-specific one. The
// ident-number row's maxEnum(1) equals the larger value here, and its default of 1 starts it on
// "Manufacturer specific".
constexpr EnumRow kIdentNumbers[] = {
    {0, "Profile specific  |de|Profil-spezifisch  |fr|Sp\xE9" "cifique au profil  |it|Specifico del profilo  |es|Espec\xED" "fico del perfil", ""},
    {1, "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Sp\xE9" "cifique au constructeur  |it|Specifico del costruttore  |es|Espec\xED" "fico del fabricante", ""},
};
// On (1) is listed before Off (0), so the offered order is not numeric order. The
// hardware-protection row defaults to 0, which is "Off". That row is read-only because it reports
// a jumper position.
constexpr EnumRow kWriteProtection[] = {
    {1, "On  |de|Ein  |fr|Activ\xE9  |it|Attivato", ""},
    {0, "Off  |de|Aus  |fr|D\xE9sactiver  |it|Disattivato  |es|Off", ""},
};

// Every row starts from blockheader::parameter with id, type, size, label and help, then chains
// its own settings. The seven rows from manufacturer through certification, and the
// hardware-protection row, are read-only. The remaining seven, from write locking through ident
// number, are read-write. Only diagnosis and diagnosis extension add the dynamic class. The
// diagnosis row takes the full kDiagnosis list, so a value of 0 shows "Status OK"; a value of
// 0x01000080 has two set bits, matching "Hardware failure electronics." and "More information
// available.". The mask row takes the list without that zero row. Write locking's default comes
// from ddsettings::kWriteLockingUnlockCode, and its help from the shared texts.
constexpr VariableRow kVariables[] = {
    parameter(ddid::phys_device_man_id, DDV_ENUMERATED, 2,
              "Manufacturer  |de|Hersteller  |fr|Constructeur  |it|Costruttore  |es|Fabricante",
              "References a specific manufacturer, which is usually a company name,   that is responsible for the manufacture of this Field Device."
              "  |de|Bezeichnet den Hersteller, in der Regel einen Firmennamen, der f\xFCr die Herstellung dieses Feldger\xE4ts verantwortlich ist."
              "  |fr|D\xE9signe le constructeur, g\xE9n\xE9ralement un nom de soci\xE9t\xE9, responsable de la fabrication de cet appareil de terrain."
              "  |it|Indica il costruttore, di solito un nome di societ\xE0, responsabile della fabbricazione di questo apparecchio da campo."
              "  |es|Indica el fabricante, normalmente un nombre de empresa, responsable de la fabricaci\xF3n de este aparato de campo.")
        .maxEnum(manufacturer::kLargestCode)
        .defaults(Value::integer(manufacturer::kDeviceMaker))
        .rows(manufacturer::kCodes)
        .read(),
    parameter(ddid::phys_device_ser_num, DDV_UNSIGNED, 4,
              "Device Serial Num  |de|Ger\xE4te-Seriennummer  |fr|Num\xE9ro de s\xE9rie de l'appareil  |it|Numero di serie dell'apparecchio  |es|N\xFAmero de serie del aparato",
              "Uniquely identifies the Field Device. Therefore, this variable cannot   be modified by the Host."
              "  |de|Kennzeichnet das Feldger\xE4t eindeutig. Deshalb kann diese Variable vom Host nicht ge\xE4ndert werden."
              "  |fr|Identifie l'appareil de terrain de mani\xE8re unique. C'est pourquoi cette variable ne peut pas \xEAtre modifi\xE9" "e par l'h\xF4te."
              "  |it|Identifica in modo univoco l'apparecchio da campo. Per questo motivo questa variabile non pu\xF2 essere modificata dall'host."
              "  |es|Identifica un\xEDvocamente el aparato de campo. Por ello, el host no puede modificar esta variable.")
        .format("8u")
        .read(),
    parameter(ddid::phys_diagnosis, DDV_BIT_ENUMERATED, 4,
              "Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  |es|Estado del aparato",
              "Detailed status information about the field device's operating condition.   Health of device (not process)."
              "  |de|Ausf\xFChrliche Zustandsinformation \xFC" "ber den Betriebszustand des Feldger\xE4ts. Zustand des Ger\xE4ts (nicht des Prozesses)."
              "  |fr|Information d'\xE9tat d\xE9taill\xE9" "e sur l'\xE9tat de fonctionnement de l'appareil de terrain. \xC9tat de l'appareil (et non du process)."
              "  |it|Informazioni di stato dettagliate sulle condizioni di funzionamento dell'apparecchio da campo. Stato dell'apparecchio (non del processo)."
              "  |es|Informaci\xF3n de estado detallada sobre las condiciones de funcionamiento del aparato de campo. Estado del aparato (no del proceso).")
        .classes(ddclass::kDynamic, ddclass::kContained)
        .maxEnum(0)
        .defaults(Value::integer(0))
        .rows(kDiagnosis)
        .read(),
    parameter(ddid::phys_diagnosis_mask, DDV_BIT_ENUMERATED, 4,
              "Diagnosis Mask   |de|Diagnosemaske  |fr|Masque de diagnostic  |it|Maschera di diagnostica  |es|M\xE1scara de diagn\xF3stico",
              "Diagnosis Mask: Definition of supported Diagnosis information bits.   0 = not supported, 1 = supported."
              "  |de|Diagnosemaske: Festlegung der unterst\xFCtzten Bits der Diagnoseinformation. 0 = nicht unterst\xFCtzt, 1 = unterst\xFCtzt."
              "  |fr|Masque de diagnostic : d\xE9" "finition des bits d'information de diagnostic pris en charge. 0 = non pris en charge, 1 = pris en charge."
              "  |it|Maschera di diagnostica: definizione dei bit di informazione diagnostica supportati. 0 = non supportato, 1 = supportato."
              "  |es|M\xE1scara de diagn\xF3stico: definici\xF3n de los bits de informaci\xF3n de diagn\xF3stico admitidos. 0 = no admitido, 1 = admitido.")
        .maxEnum(0x80000000)  // the largest mask: bit 31 alone
        .rows(diagnosisBits())
        .read(),
    parameter(ddid::phys_diagnosis_extension, DDV_STRING, 6,
              "Diagnosis Extension  |de|Erweiterter Diagnose  |fr|Diagnostic \xE9tendu  |it|Ulteriori comunicazioni di errore  |es|Estado detallado del aparato",
              "additional manufacturer-specific information of the device, coded   bit-by-bit. More than one message possible at once."
              "  |de|zus\xE4tzliche herstellerspezifische Information des Ger\xE4ts, bitweise codiert. Mehrere Meldungen gleichzeitig m\xF6glich."
              "  |fr|informations suppl\xE9mentaires de l'appareil, sp\xE9" "cifiques au constructeur, cod\xE9" "es bit par bit. Plusieurs messages possibles simultan\xE9ment."
              "  |it|informazioni aggiuntive dell'apparecchio, specifiche del costruttore, codificate bit per bit. Sono possibili pi\xF9 messaggi contemporaneamente."
              "  |es|informaci\xF3n adicional del aparato, espec\xED" "fica del fabricante, codificada bit a bit. Son posibles varios mensajes a la vez.")
        .classes(ddclass::kDynamic, ddclass::kContained)
        .read(),
    parameter(ddid::phys_diagnosis_extension_mask, DDV_STRING, 6,
              "Extended Diagnosis Mask  |de|Erweiterte Diagnosemaske  |fr|Masque de diagnostic \xE9tendu  |it|Maschera dettagliata di diagnostica   |es|M\xE1scara detallada de diagn\xF3stico",
              "Definition of supported Diagnosis extension bits."
              "  |de|Festlegung der unterst\xFCtzten Bits der erweiterten Diagnose."
              "  |fr|D\xE9" "finition des bits de diagnostic \xE9tendu pris en charge."
              "  |it|Definizione dei bit di diagnostica estesa supportati."
              "  |es|Definici\xF3n de los bits de diagn\xF3stico ampliado admitidos.")
        .read(),
    parameter(ddid::phys_device_certification, DDV_STRING, 32,
              "Device Certification  |de|Zertifikation Ger\xE4t  |fr|Certification appareil  |it|Certificato apparecchio  |es|Certificaci\xF3n del aparato",
              "Certification of the device."
              "  |de|Zertifizierung des Ger\xE4ts."
              "  |fr|Certification de l'appareil."
              "  |it|Certificazione dell'apparecchio."
              "  |es|Certificaci\xF3n del aparato.")
        .defaults(Value::text("CE,NE21, Exmarking see plate"))
        .read(),
    parameter(ddid::phys_write_locking, DDV_UNSIGNED, 2,
              "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de s\xE9" "curit\xE9  |it|Chiusura di sicurezza  |es|Cierre de seguridad",
              sharedtext::kWriteLockingHelp)
        .defaults(Value::integer(ddsettings::kWriteLockingUnlockCode))
        .readWrite(),
    parameter(ddid::phys_factory_reset, DDV_UNSIGNED, 2,
              "Factory Reset  |de|R\xFC" "cksetzen in Auslieferzustand  |fr|Remise \xE0 l'\xE9tat de livraison  |it|Reset allo stato d fornitura  |es|Reposici\xF3n al estado original de suministro",
              "Command for setting device for default value."
              "  |de|Befehl zum R\xFC" "cksetzen des Ger\xE4ts auf Standardwerte."
              "  |fr|Commande de remise de l'appareil aux valeurs par d\xE9" "faut."
              "  |it|Comando per riportare l'apparecchio ai valori predefiniti."
              "  |es|Comando para reponer el aparato a los valores por defecto.")
        .defaults(Value::integer(0))
        .readWrite(),
    parameter(ddid::phys_descriptor, DDV_STRING, 32,
              "Descriptor  |de|Beschreibung  |fr|Description  |it|Descrizione  |es|Descripci\xF3n",
              "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no specific recommended use."
              "  |de|Dem Feldger\xE4t zugeordneter Text. Der Anwender kann diesen Text beliebig verwenden. Es gibt keine bestimmte empfohlene Verwendung."
              "  |fr|Texte associ\xE9 \xE0 l'appareil de terrain. L'utilisateur peut l'utiliser librement. Aucune utilisation particuli\xE8re n'est recommand\xE9" "e."
              "  |it|Testo associato all'apparecchio da campo. L'utente pu\xF2 utilizzarlo liberamente. Non \xE8 raccomandato alcun uso specifico."
              "  |es|Texto asociado al aparato de campo. El usuario puede utilizarlo libremente. No se recomienda ning\xFAn uso espec\xED" "fico.")
        .defaults(Value::text(""))
        .readWrite(),
    parameter(ddid::phys_message, DDV_STRING, 32,
              "Message  |de|Nachricht  |fr|Message  |it|Messaggio  |es|Mensaje",
              "Text that is associated with the Field Device. This text can be used   by the user in any way. There is no recommended use."
              "  |de|Dem Feldger\xE4t zugeordneter Text. Der Anwender kann diesen Text beliebig verwenden. Es gibt keine empfohlene Verwendung."
              "  |fr|Texte associ\xE9 \xE0 l'appareil de terrain. L'utilisateur peut l'utiliser librement. Aucune utilisation n'est recommand\xE9" "e."
              "  |it|Testo associato all'apparecchio da campo. L'utente pu\xF2 utilizzarlo liberamente. Non \xE8 raccomandato alcun uso."
              "  |es|Texto asociado al aparato de campo. El usuario puede utilizarlo libremente. No se recomienda ning\xFAn uso.")
        .defaults(Value::text(""))
        .readWrite(),
    parameter(ddid::phys_install_date, DDV_STRING, 16,
              "Installation Date  |de|Einbaudatum  |fr|Date d'installation  |it|Data di installazione  |es|Fecha de montaje",
              "Date, on which the device was installed."
              "  |de|Datum, an dem das Ger\xE4t eingebaut wurde."
              "  |fr|Date \xE0 laquelle l'appareil a \xE9t\xE9 install\xE9."
              "  |it|Data in cui l'apparecchio \xE8 stato installato."
              "  |es|Fecha en la que se mont\xF3 el aparato.")
        .defaults(Value::text("01.10.1998"))
        .readWrite(),
    parameter(ddid::phys_local_operation_enable, DDV_ENUMERATED, 1,
              "Local Operation  |de|Lokale Bedienung  |fr|Commande locale  |it|Comando locale  |es|Manejo local",
              "If communication fails for a time greater 30 sec, local operation   will be enabled automatically."
              "  |de|F\xE4llt die Kommunikation l\xE4nger als 30 s aus, wird die lokale Bedienung automatisch freigegeben."
              "  |fr|Si la communication est interrompue pendant plus de 30 s, la commande locale est valid\xE9" "e automatiquement."
              "  |it|Se la comunicazione si interrompe per pi\xF9 di 30 s, il comando locale viene abilitato automaticamente."
              "  |es|Si la comunicaci\xF3n falla durante m\xE1s de 30 s, el manejo local se habilita autom\xE1ticamente.")
        .maxEnum(0)
        .defaults(Value::integer(1))
        .rows(kLocalOperation)
        .readWrite(),
    parameter(ddid::phys_ident_number, DDV_ENUMERATED, 1,
              "PROFIBUS Ident Number  |fr|Num\xE9ro d'indentification PROFIBUS  |it|Numero di identificazione PROFIBUS  |es|N\xBA de identificaci\xF3n PROFIBUS",
              "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. There are profile specific Ident_Numbers. A device may   have a profile specific one and the manufacturer specific one. The   user is able to chose one of both using this parameters."
              "  |de|Jedes PROFIBUS-DP-Ger\xE4t /EN50170/ muss eine von der PNO vergebene Ident_Number haben. Es gibt profilspezifische Ident_Numbers. Ein Ger\xE4t kann eine profilspezifische und die herstellerspezifische haben. Mit diesem Parameter w\xE4hlt der Anwender eine der beiden."
              "  |fr|Chaque appareil PROFIBUS-DP /EN50170/ doit poss\xE9" "der un Ident_Number attribu\xE9 par la PNO. Il existe des Ident_Numbers sp\xE9" "cifiques au profil. Un appareil peut avoir un Ident_Number sp\xE9" "cifique au profil et celui sp\xE9" "cifique au constructeur. Ce param\xE8tre permet \xE0 l'utilisateur de choisir l'un des deux."
              "  |it|Ogni apparecchio PROFIBUS-DP /EN50170/ deve avere un Ident_Number assegnato dalla PNO. Esistono Ident_Number specifici del profilo. Un apparecchio pu\xF2 avere uno specifico del profilo e quello specifico del costruttore. Con questo parametro l'utente pu\xF2 scegliere uno dei due."
              "  |es|Cada aparato PROFIBUS-DP /EN50170/ debe tener un Ident_Number asignado por la PNO. Existen Ident_Numbers espec\xED" "ficos del perfil. Un aparato puede tener uno espec\xED" "fico del perfil y el espec\xED" "fico del fabricante. Con este par\xE1metro el usuario puede elegir uno de los dos.")
        .maxEnum(1)
        .defaults(Value::integer(1))
        .rows(kIdentNumbers)
        .readWrite(),
    parameter(ddid::phys_hw_write_protection, DDV_ENUMERATED, 1,
              "HW Write Protection  |de|Hardware-Schreibschutz  |fr|Protection en \xE9" "criture mat\xE9rielle  |it|Protezione scrittura hardware  |es|Protecci\xF3n contra escritura del hardware",
              "Indicates the position of a hardware jumper which protects all writeable   parameters of the device."
              "  |de|Zeigt die Stellung einer Hardware-Br\xFC" "cke an, die alle beschreibbaren Parameter des Ger\xE4ts sch\xFCtzt."
              "  |fr|Indique la position d'un cavalier mat\xE9riel qui prot\xE8ge tous les param\xE8tres modifiables de l'appareil."
              "  |it|Indica la posizione di un ponticello hardware che protegge tutti i parametri scrivibili dell'apparecchio."
              "  |es|Indica la posici\xF3n de un puente de hardware que protege todos los par\xE1metros modificables del aparato.")
        .maxEnum(0)
        .defaults(Value::integer(0))
        .rows(kWriteProtection)
        .read(),
};

}  // namespace

// Publishes these fifteen rows under ddrows::physical_ident_protection. Several of them are what
// the physical block's menus show: descriptor and message on the operation-unit pages;
// manufacturer, serial number, ident number and install date on the device pages; and diagnosis on
// the reset page.
const family::VariableRows ddrows::physical_ident_protection{kVariables};

// The two copies of the write-locking parameter that a write to the device
// goes through (the diagnostic copy read from the device, the backup held
// meanwhile), and the device's product designation.
#include "build_settings.h"
#include "host_texts.h"
#include "item_ids.h"
#include "row_index.h"
#include "shared_texts.h"

using family::Value;
using family::VariableRow;

namespace {

// Each copy looks like the parameter itself; only its class tells them apart.
constexpr VariableRow writeLockingCopy(std::int32_t id, std::int32_t classCode) {
    return VariableRow(id, DDV_UNSIGNED, 2)
        .label(hosttext::kWriteLocking)
        .help(sharedtext::kWriteLockingHelp)
        .classes(classCode)
        .defaults(Value::integer(ddsettings::kWriteLockingUnlockCode))
        .readWrite();
}

constexpr VariableRow kVariables[] = {
    writeLockingCopy(ddid::phys_write_locking_BACKUP, ddclass::kLocal),
    writeLockingCopy(ddid::phys_write_locking_DIAGNOSTIC, ddclass::kDiagnostic),
    // The default is not padded to the size.
    VariableRow(ddid::phys_device_id, DDV_STRING, 16)
        .label("Product designation  |de|Produktname  |fr|Nom de l'appareil  |it|Nome prodotto  |es|Nombre del aparato")
        .help("References the type of Field Device, usually an advertised model   number, that is unique to a single "
              "manufacturer.  |de|Typ des Feldger\xE4tes, \xFC" "blicherweise eine bekannte Typenbezeichnung,   die von einem "
              "Hersteller allein verwendet wird.  |fr|Type de l'appareil de terrain, g\xE9n\xE9ralement une d\xE9signation de "
              "type   connue, utilis\xE9" "e par un seul fabricant.  |it|Indica il tipo di apparecchio di campo, si tratta di "
              "solito di una   denominazione tipologica conosciuta, che viene utilizzata solamente   da un "
              "costruttore.  |es|Tipo del aparato de campo, generalmente un identificador de tipo   conocido que se "
              "utiliza por un s\xF3lo fabricante.")
        .classes(ddclass::kContained)
        .defaults(Value::text("QUORVAL M"))
        .read(),
};

}  // namespace

const family::VariableRows ddrows::host_write_locking_copies{kVariables};

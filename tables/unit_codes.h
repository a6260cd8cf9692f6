// Engineering-unit codes of the PROFIBUS PA profile: one table of unit texts
// keyed by code, and the code lists that the unit variables offer.
//
// A code has one symbol (the enumerator's description) and one long name (the
// enumerator's help) wherever it is offered: every list is a list of codes,
// and its rows are built from this table at compile time. A code that a list
// names but the table lacks does not compile.
//
// Everything here is constant data; nothing runs at load time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace unitcodes {

// One row of kUnitTexts and the unit that lookups hand out. unitText returns a pointer to a row,
// and rowsOf copies the row's three members, in declaration order, into the value, description and
// help of a list row. The members are plain pointers to string literals. The texts they point to
// therefore have static storage and stay valid for the whole program. The table is constexpr, so
// no code can write to a row.
struct UnitText {
    // The search key. unitText's binary search relies on kUnitTexts being in strictly ascending
    // code order, so a new row must go in its place by code, not at the end. If two rows shared a
    // code, the lower bound would always stop on the first of them, and the second could never be
    // returned. In the table as it stands, codes run from 1000 to 1525 without gaps, then from
    // 1551 to 1566, then from 1995 to 1999.
    std::int32_t code;
    // Symbols are not unique, which is why lookup goes by code only. Codes 1558 and 1565 both read
    // "mg/l", and codes 1274 and 1422 both read "pH". A symbol can itself be a multilingual text
    // with "|de|"-style segments, as for 1022, 1038, 1084, 1465, 1560 and the special codes 1995,
    // 1996, 1998 and 1999. Code that shows a symbol therefore cannot assume a single plain token.
    const char* symbol;    // the enumerator's description
    // The set of language segments differs from row to row. Some long names carry all five
    // languages, some lack the German one (1000, 1010, 1013), and some are English only (1077
    // "Hertz", 1130 "Pascal; 1 Pa = 1 N/m²"). Several rows from 1555 on stop after Italian. Code
    // that reads the help must treat every segment after the English one as optional.
    const char* longName;  // the enumerator's help; "" where the unit has none
};

// Sorted by code. Long names are multilingual texts: English, then "|de|",
// "|fr|", "|it|", "|es|" segments where the unit has them.
inline constexpr UnitText kUnitTexts[] = {
    {1000, "K",
     "Kelvin; SI"
     "  |fr|Kelvin; SI"
     "  |it|Kelvin; SI"
     "  |es|Kelvin; SI"},
    {1001, "\xB0" "C",
     "degree Celsius; delta-T 1\xB0" "C = delta-T 1K"
     "  |de|Grad Celsius; delta-T 1\xB0" "C = delta-T 1K"
     "  |fr|degr\xE9 Celsius; delta-T 1\xB0" "C = delta-T 1K"
     "  |it|grado Celsius; delta-T 1\xB0" "C = delta-T 1K"
     "  |es|grado Celsius; delta-T 1\xB0" "C = delta-T 1K"},
    {1002, "\xB0" "F",
     "degree Fahrenheit"
     "  |de|Grad Fahrenheit"
     "  |fr|degr\xE9 Fahrenheit"
     "  |it|grado Fahrenheit"
     "  |es|grado Fahrenheit"},
    {1003, "\xB0R",
     "degree Rankine"
     "  |de|Grad Rankine"
     "  |fr|degr\xE9 Rankine"
     "  |it|grado Rankine"
     "  |es|grado Rankine"},
    {1004, "r",
     "radian; 1 r = 1 m/m = 1"
     "  |de|Radiant; 1 r = 1 m/m = 1"
     "  |fr|radian; 1 r = 1 m/m = 1"
     "  |it|radiante; 1 r = 1 m/m = 1"
     "  |es|radi\xE1n; 1 r = 1 m/m = 1"},
    {1005, "\xB0",
     "degree; 1\xB0 = (p/180)rad"
     "  |de|Grad; 1\xB0 = (p/180)rad"
     "  |fr|degr\xE9; 1\xB0 = (p/180)rad"
     "  |it|grado; 1\xB0 = (p/180)rad"
     "  |es|grado; 1\xB0 = (p/180)rad"},
    {1006, "'",
     "minute of arc"
     "  |de|Winkelminute"
     "  |fr|minute d'arc"
     "  |it|minuto d'arco"
     "  |es|minuto de arco"},
    {1007, "''",
     "second of arc"
     "  |de|Winkelsekunde"
     "  |fr|seconde d'arc"
     "  |it|secondo d'arco"
     "  |es|segundo de arco"},
    {1008, "gon",
     "gon (or grade); 1 gon = (p/200)rad"
     "  |fr|gon (ou grade); 1 gon = (p/200)rad"
     "  |it|gon (o grado centesimale); 1 gon = (p/200)rad"
     "  |es|gon (o grado centesimal); 1 gon = (p/200)rad"},
    {1009, "rev",
     "revolution"
     "  |de|Umdrehung"
     "  |fr|tour"
     "  |it|giro"
     "  |es|revoluci\xF3n"},
    {1010, "m",
     "Meter; SI"
     "  |fr|M\xE8tre; SI"
     "  |it|Metro; SI"
     "  |es|Metro; SI"},
    {1011, "km",
     "Kilometer"
     "  |de|Kilometer"
     "  |fr|Kilom\xE8tre"
     "  |it|Chilometro"
     "  |es|Kil\xF3metro"},
    {1012, "cm",
     "Centimeter"
     "  |de|Zentimeter"
     "  |fr|Centim\xE8tre"
     "  |it|Centimetro"
     "  |es|Cent\xEDmetro"},
    {1013, "mm",
     "Millimeter"
     "  |fr|Millim\xE8tre"
     "  |it|Millimetro"
     "  |es|Mil\xEDmetro"},
    {1014, "\xB5m",
     "Micrometer"
     "  |fr|Microm\xE8tre"
     "  |it|Micrometro"
     "  |es|Micr\xF3metro"},
    {1015, "nm",
     "Nanometer"
     "  |fr|Nanom\xE8tre"
     "  |it|Nanometro"
     "  |es|Nan\xF3metro"},
    {1016, "pm",
     "Picometer"
     "  |fr|Picom\xE8tre"
     "  |it|Picometro"
     "  |es|Pic\xF3metro"},
    {1017, "\xC5",
     "Angstrom; 1 \xC5 = 10-10m"
     "  |fr|Angstr\xF6m; 1 \xC5 = 10-10m"
     "  |it|Angstrom; 1 \xC5 = 10-10m"
     "  |es|Angstrom; 1 \xC5 = 10-10m"},
    {1018, "ft",
     "feet"
     "  |de|Fu\xDF"
     "  |fr|pied"
     "  |it|piede"
     "  |es|pie"},
    {1019, "inch",
     "inch"
     "  |de|Zoll"
     "  |fr|pouce"
     "  |it|pollice"
     "  |es|pulgada"},
    {1020, "yd",
     "Yard"
     "  |de|Yard"
     "  |fr|Yard"
     "  |it|Iarda"
     "  |es|Yarda"},
    {1021, "Mile",
     "Mile"
     "  |de|Meile"
     "  |fr|Mile"
     "  |it|Miglio"
     "  |es|Milla"},
    {1022,
     "Nautical mile"
     "  |de|Seemeile"
     "  |fr|Mile nautique"
     "  |it|Miglio nautico"
     "  |es|Milla n\xE1utica",
     "Nautical mile; 1 nautical mile = 1852 meters"
     "  |de|Seemeile; 1 Seemeile = 1852 Meter"
     "  |fr|Mile nautique; 1 mile nautique = 1852 m\xE8tres"
     "  |it|Miglio nautico; 1 miglio nautico = 1852 metri"
     "  |es|Milla n\xE1utica; 1 milla n\xE1utica = 1852 metros"},
    {1023, "m\xB2",
     "Square meter"
     "  |de|Quadratmeter"
     "  |fr|M\xE8tre carr\xE9"
     "  |it|Metro quadrato"
     "  |es|Metro cuadrado"},
    {1024, "km\xB2",
     "Square kilometer"
     "  |de|Quadratkilometer"
     "  |fr|Kilom\xE8tre carr\xE9"
     "  |it|Chilometro quadrato"
     "  |es|Kil\xF3metro cuadrado"},
    {1025, "cm\xB2",
     "Square centimeter"
     "  |de|Quadratzentimeter"
     "  |fr|Centim\xE8tre carr\xE9"
     "  |it|Centimetro quadrato"
     "  |es|Cent\xEDmetro cuadrado"},
    {1026, "dm\xB2",
     "Square decimeter"
     "  |de|Quadratdezimeter"
     "  |fr|D\xE9" "cim\xE8tre carr\xE9"
     "  |it|Decimetro quadrato"
     "  |es|Dec\xEDmetro cuadrado"},
    {1027, "mm\xB2",
     "Square millimeter"
     "  |de|Quadratmillimeter"
     "  |fr|Millim\xE8tre carr\xE9"
     "  |it|Millimetro quadrato"
     "  |es|Mil\xEDmetro cuadrado"},
    {1028, "a",
     "Are; 1 a = 100 m\xB2"
     "  |de|Ar; 1 a = 100 m\xB2"
     "  |fr|Are; 1 a = 100 m\xB2"
     "  |it|Ara; 1 a = 100 m\xB2"
     "  |es|\xC1rea; 1 a = 100 m\xB2"},
    {1029, "ha",
     "Hectare; 1 ha = 104 m\xB2"
     "  |de|Hektar; 1 ha = 104 m\xB2"
     "  |fr|Hectare; 1 ha = 104 m\xB2"
     "  |it|Ettaro; 1 ha = 104 m\xB2"
     "  |es|Hect\xE1rea; 1 ha = 104 m\xB2"},
    {1030, "in\xB2",
     "Square inch"
     "  |de|Quadratzoll"
     "  |fr|Pouce carr\xE9"
     "  |it|Pollice quadrato"
     "  |es|Pulgada cuadrada"},
    {1031, "ft\xB2",
     "Square feet"
     "  |de|Quadratfu\xDF"
     "  |fr|Pied carr\xE9"
     "  |it|Piede quadrato"
     "  |es|Pie cuadrado"},
    {1032, "yd\xB2",
     "Square yard"
     "  |de|Quadratyard"
     "  |fr|Yard carr\xE9"
     "  |it|Iarda quadrata"
     "  |es|Yarda cuadrada"},
    {1033, "mile\xB2",
     "Square mile"
     "  |de|Quadratmeile"
     "  |fr|Mile carr\xE9"
     "  |it|Miglio quadrato"
     "  |es|Milla cuadrada"},
    {1034, "m\xB3",
     "Cubic meter"
     "  |de|Kubikmeter"
     "  |fr|M\xE8tre cube"
     "  |it|Metro cubo"
     "  |es|Metro c\xFA" "bico"},
    {1035, "dm\xB3",
     "Cubic decimeter"
     "  |de|Kubikdezimeter"
     "  |fr|D\xE9" "cim\xE8tre cube"
     "  |it|Decimetro cubo"
     "  |es|Dec\xEDmetro c\xFA" "bico"},
    {1036, "cm\xB3",
     "Cubic centimeter"
     "  |de|Kubikzentimeter"
     "  |fr|Centim\xE8tre cube"
     "  |it|Centimetro cubo"
     "  |es|Cent\xEDmetro c\xFA" "bico"},
    {1037, "mm\xB3",
     "Cubic millimeter"
     "  |de|Kubikmillimeter"
     "  |fr|Millim\xE8tre cube"
     "  |it|Millimetro cubo"
     "  |es|Mil\xEDmetro c\xFA" "bico"},
    {1038,
     "l"
     "  |fr|Litre"
     "  |it|Litro"
     "  |es|L",
     "Liters; 1 L = 10-\xB3 m\xB3"
     "  |de|Liter; 1 L = 10-\xB3 m\xB3"
     "  |fr|Litres; 1 L = 10-\xB3 m\xB3"
     "  |it|Litri; 1 L = 10-\xB3 m\xB3"
     "  |es|Litros; 1 L = 10-\xB3 m\xB3"},
    {1039, "cl",
     "Centiliter"
     "  |de|Zentiliter"
     "  |fr|Centilitre"
     "  |it|Centilitro"
     "  |es|Centilitro"},
    {1040, "ml",
     "Milliliter"
     "  |de|Milliliter"
     "  |fr|Millilitre"
     "  |it|Millilitro"
     "  |es|Mililitro"},
    {1041, "hl",
     "Hectoliter"
     "  |de|Hektoliter"
     "  |fr|Hectolitre"
     "  |it|Ettolitro"
     "  |es|Hectolitro"},
    {1042, "in\xB3",
     "Cubic inch"
     "  |de|Kubikzoll"
     "  |fr|Pouce cube"
     "  |it|Pollice cubo"
     "  |es|Pulgada c\xFA" "bica"},
    {1043, "ft\xB3",
     "Cubic feet"
     "  |de|Kubikfu\xDF"
     "  |fr|Pied cube"
     "  |it|Piede cubo"
     "  |es|Pie c\xFA" "bico"},
    {1044, "yd\xB3",
     "Cubic yard"
     "  |de|Kubikyard"
     "  |fr|Yard cube"
     "  |it|Iarda cubica"
     "  |es|Yarda c\xFA" "bica"},
    {1045, "mile\xB3",
     "Cubic mile"
     "  |de|Kubikmeile"
     "  |fr|Mile cube"
     "  |it|Miglio cubo"
     "  |es|Milla c\xFA" "bica"},
    {1046, "pint", ""},
    {1047, "quart", ""},
    {1048, "gallon",
     "US gallon"
     "  |de|US-Gallone"
     "  |fr|Gallon US"
     "  |it|Gallone USA"
     "  |es|Gal\xF3n US"},
    {1049, "ImpGal",
     "Imperial gallon"
     "  |fr|Gallon imp\xE9rial"
     "  |it|Gallone imperiale"
     "  |es|Gal\xF3n imperial"},
    {1050, "bushel", ""},
    {1051, "bbl",
     "Barrel"
     "  |de|Barrel"
     "  |fr|Baril"
     "  |it|Barile"
     "  |es|Barril"},
    {1052, "bbl (liq) ",
     "Barrel (liquid)"
     "  |fr|Baril (liquide)"
     "  |it|Barile (liquido)"
     "  |es|Barril (l\xEDquido)"},
    {1053, "SCF",
     "Standard cubic feet"
     "  |de|Standardkubikfu\xDF"
     "  |fr|Pied cube standard"
     "  |it|Piede cubo standard"
     "  |es|Pie c\xFA" "bico est\xE1ndar"},
    {1054, "s",
     "Second; SI"
     "  |de|Sekunde; SI"
     "  |fr|Seconde; SI"
     "  |it|Secondo; SI"
     "  |es|Segundo; SI"},
    {1055, "ks",
     "Kilosecond"
     "  |de|Kilosekunde"
     "  |fr|Kiloseconde"
     "  |it|Chilosecondo"
     "  |es|Kilosegundo"},
    {1056, "ms",
     "Millisecond"
     "  |de|Millisekunde"
     "  |fr|Milliseconde"
     "  |it|Millisecondo"
     "  |es|Milisegundo"},
    {1057, "\xB5s",
     "Microsecond"
     "  |de|Mikrosekunde"
     "  |fr|Microseconde"
     "  |it|Microsecondo"
     "  |es|Microsegundo"},
    {1058, "min",
     "Minute"
     "  |de|Minute"
     "  |fr|Minute"
     "  |it|Minuto"
     "  |es|Minuto"},
    {1059, "h",
     "Hour"
     "  |de|Stunde"
     "  |fr|Heure"
     "  |it|Ora"
     "  |es|Hora"},
    {1060, "d",
     "Day"
     "  |de|Tag"
     "  |fr|Jour"
     "  |it|Giorno"
     "  |es|D\xED" "a"},
    {1061, "m/s",
     "Meter per second"
     "  |de|Meter pro Sekunde"
     "  |fr|M\xE8tre par seconde"
     "  |it|Metro al secondo"
     "  |es|Metro por segundo"},
    {1062, "mm/s",
     "Millimeter per second"
     "  |de|Millimeter pro Sekunde"
     "  |fr|Millim\xE8tre par seconde"
     "  |it|Millimetro al secondo"
     "  |es|Mil\xEDmetro por segundo"},
    {1063, "m/h",
     "Meter per hour"
     "  |de|Meter pro Stunde"
     "  |fr|M\xE8tre par heure"
     "  |it|Metro all'ora"
     "  |es|Metro por hora"},
    {1064, "km/h",
     "Kilometer per hour"
     "  |de|Kilometer pro Stunde"
     "  |fr|Kilom\xE8tre par heure"
     "  |it|Chilometro all'ora"
     "  |es|Kil\xF3metro por hora"},
    {1065, "knot",
     "Knot"
     "  |de|Knoten"
     "  |fr|Noeud"
     "  |it|Nodo"
     "  |es|Nudo"},
    {1066, "in/s",
     "Inch per second"
     "  |de|Zoll pro Sekunde"
     "  |fr|Pouce par seconde"
     "  |it|Pollice al secondo"
     "  |es|Pulgada por segundo"},
    {1067, "ft/s",
     "Feet per second"
     "  |de|Fu\xDF pro Sekunde"
     "  |fr|Pied par seconde"
     "  |it|Piede al secondo"
     "  |es|Pie por segundo"},
    {1068, "yd/s",
     "Yard per second"
     "  |de|Yard pro Sekunde"
     "  |fr|Yard par seconde"
     "  |it|Iarda al secondo"
     "  |es|Yarda por segundo"},
    {1069, "in/min",
     "Inch per minute"
     "  |de|Zoll pro Minute"
     "  |fr|Pouce par minute"
     "  |it|Pollice al minuto"
     "  |es|Pulgada por minuto"},
    {1070, "ft/min",
     "Feet per minute"
     "  |de|Fu\xDF pro Minute"
     "  |fr|Pied par minute"
     "  |it|Piede al minuto"
     "  |es|Pie por minuto"},
    {1071, "yd/min",
     "Yard per minute"
     "  |de|Yard pro Minute"
     "  |fr|Yard par minute"
     "  |it|Iarda al minuto"
     "  |es|Yarda por minuto"},
    {1072, "in/h",
     "Inch per hour"
     "  |de|Zoll pro Stunde"
     "  |fr|Pouce par heure"
     "  |it|Pollice all'ora"
     "  |es|Pulgada por hora"},
    {1073, "ft/h",
     "Feet per hour"
     "  |de|Fu\xDF pro Stunde"
     "  |fr|Pied par heure"
     "  |it|Piede all'ora"
     "  |es|Pie por hora"},
    {1074, "yd/h",
     "Yard per hour"
     "  |de|Yard pro Stunde"
     "  |fr|Yard par heure"
     "  |it|Iarda all'ora"
     "  |es|Yarda por hora"},
    {1075, "MPH",
     "Miles per hour"
     "  |de|Meilen pro Stunde"
     "  |fr|Miles par heure"
     "  |it|Miglia all'ora"
     "  |es|Millas por hora"},
    {1076, "m/s\xB2",
     "Meter per second squared"
     "  |de|Meter pro Sekunde zum Quadrat"
     "  |fr|M\xE8tre par seconde carr\xE9" "e"
     "  |it|Metro al secondo quadrato"
     "  |es|Metro por segundo al cuadrado"},
    {1077, "Hz", "Hertz"},
    {1078, "THz", "Terahertz"},
    {1079, "GHz", "Gigahertz"},
    {1080, "MHz", "Megahertz"},
    {1081, "kHz", "Kilohertz"},
    {1082, "1/s",
     "Per second"
     "  |de|Pro Sekunde"
     "  |fr|Par seconde"
     "  |it|Al secondo"
     "  |es|Por segundo"},
    {1083, "1/min",
     "Per minute"
     "  |de|Pro Minute"
     "  |fr|Par minute"
     "  |it|Al minuto"
     "  |es|Por minuto"},
    {1084,
     "Rev/s"
     "  |de|Umdrehungen pro Sekunde"
     "  |fr|Rotations par seconde"
     "  |it|Rotazioni al secondo "
     "  |es|Vueltas/segundo",
     "Revolutions per second"
     "  |de|Umdrehungen pro Sekunde"
     "  |fr|Rotations par seconde"
     "  |it|Rotazioni al secondo"
     "  |es|Vueltas por segundo"},
    {1085, "RPM",
     "Revolutions per minute"
     "  |de|Umdrehungen pro Minute"
     "  |fr|Rotations par minute"
     "  |it|Rotazioni al minuto"
     "  |es|Vueltas por minuto"},
    {1086, "r/s",
     "Radian per second"
     "  |de|Radiant pro Sekunde"
     "  |fr|Radian par seconde"
     "  |it|Radiante al secondo"
     "  |es|Radi\xE1n por segundo"},
    {1087, "1/s\xB2",
     "Per second squared"
     "  |de|Pro Sekunde zum Quadrat"
     "  |fr|Par seconde carr\xE9" "e"
     "  |it|Al secondo quadrato"
     "  |es|Por segundo al cuadrado"},
    {1088, "kg",
     "Kilogram; SI"
     "  |de|Kilogramm; SI"
     "  |fr|Kilogramme; SI"
     "  |it|Chilogrammo; SI"
     "  |es|Kilogramo; SI"},
    {1089, "g",
     "Gram"
     "  |de|Gramm"
     "  |fr|Gramme"
     "  |it|Grammo"
     "  |es|Gramo"},
    {1090, "mg",
     "Milligram"
     "  |de|Milligramm"
     "  |fr|Milligramme"
     "  |it|Milligrammo"
     "  |es|Miligramo"},
    {1091, "Mg",
     "Megagram"
     "  |de|Megagramm"
     "  |fr|M\xE9gagramme"
     "  |it|Megagrammo"
     "  |es|Megagramo"},
    {1092, "t",
     "Metric ton; 1 t = 10\xB3kg"
     "  |de|Tonne; 1 t = 10\xB3kg"
     "  |fr|Tonne m\xE9trique; 1 t = 10\xB3kg"
     "  |it|Tonnellata metrica; 1 t = 10\xB3kg"
     "  |es|Tonelada m\xE9trica; 1 t = 10\xB3kg"},
    {1093, "oz",
     "Ounce"
     "  |de|Unze"
     "  |fr|Once"
     "  |it|Oncia"
     "  |es|Onza"},
    {1094, "lb",
     "Pound (mass)"
     "  |de|Pfund (Masse)"
     "  |fr|Livre (masse)"
     "  |it|Libbra (massa)"
     "  |es|Libra (masa)"},
    {1095, "STon",
     "Short ton; 1 short ton = 2000 pounds"
     "  |de|Short Ton; 1 Short Ton = 2000 Pfund"
     "  |fr|Tonne courte; 1 tonne courte = 2000 livres"
     "  |it|Tonnellata corta; 1 tonnellata corta = 2000 libbre"
     "  |es|Tonelada corta; 1 tonelada corta = 2000 libras"},
    {1096, "LTon",
     "Long ton"
     "  |de|Long Ton"
     "  |fr|Tonne longue"
     "  |it|Tonnellata lunga"
     "  |es|Tonelada larga"},
    {1097, "kg/m\xB3",
     "Kilogram per cubic meter"
     "  |de|Kilogramm pro Kubikmeter"
     "  |fr|Kilogramme par m\xE8tre cube"
     "  |it|Chilogrammo per metro cubo"
     "  |es|Kilogramo por metro c\xFA" "bico"},
    {1098, "Mg/m\xB3",
     "Megagram per cubic meter"
     "  |de|Megagramm pro Kubikmeter"
     "  |fr|M\xE9gagramme par m\xE8tre cube"
     "  |it|Megagrammo per metro cubo"
     "  |es|Megagramo por metro c\xFA" "bico"},
    {1099, "kg/dm\xB3",
     "Kilogram per cubic decimeter"
     "  |de|Kilogramm pro Kubikdezimeter"
     "  |fr|Kilogramme par d\xE9" "cim\xE8tre cube"
     "  |it|Chilogrammo per decimetro cubo"
     "  |es|Kilogramo por dec\xEDmetro c\xFA" "bico"},
    {1100, "g/cm\xB3",
     "Gram per cubic centimeter"
     "  |de|Gramm pro Kubikzentimeter"
     "  |fr|Gramme par centim\xE8tre cube"
     "  |it|Grammo per centimetro cubo"
     "  |es|Gramo por cent\xEDmetro c\xFA" "bico"},
    {1101, "g/m\xB3",
     "Gram per cubic meter"
     "  |de|Gramm pro Kubikmeter"
     "  |fr|Gramme par m\xE8tre cube"
     "  |it|Grammo per metro cubo"
     "  |es|Gramo por metro c\xFA" "bico"},
    {1102, "t/m\xB3",
     "Metric ton per cubic meter"
     "  |de|Tonne pro Kubikmeter"
     "  |fr|Tonne m\xE9trique par m\xE8tre cube"
     "  |it|Tonnellata metrica per metro cubo"
     "  |es|Tonelada m\xE9trica por metro c\xFA" "bico"},
    {1103, "kg/L",
     "Kilogram per liter"
     "  |de|Kilogramm pro Liter"
     "  |fr|Kilogramme par litre"
     "  |it|Chilogrammo per litro"
     "  |es|Kilogramo por litro"},
    {1104, "g/ml",
     "Gram per milliliter"
     "  |de|Gramm pro Milliliter"
     "  |fr|Gramme par millilitre"
     "  |it|Grammo per millilitro"
     "  |es|Gramo por mililitro"},
    {1105, "g/L",
     "Gram per liter"
     "  |de|Gramm pro Liter"
     "  |fr|Gramme par litre"
     "  |it|Grammo per litro"
     "  |es|Gramo por litro"},
    {1106, "lb/in\xB3",
     "Pound per cubic inch"
     "  |de|Pfund pro Kubikzoll"
     "  |fr|Livre par pouce cube"
     "  |it|Libbra per pollice cubo"
     "  |es|Libra por pulgada c\xFA" "bica"},
    {1107, "lb/ft\xB3",
     "Pound per cubic feet"
     "  |de|Pfund pro Kubikfu\xDF"
     "  |fr|Livre par pied cube"
     "  |it|Libbra per piede cubo"
     "  |es|Libra por pie c\xFA" "bico"},
    {1108, "lb/gal",
     "Pound per US gallon"
     "  |de|Pfund pro US-Gallone"
     "  |fr|Livre par gallon US"
     "  |it|Libbra per gallone USA"
     "  |es|Libra por gal\xF3n US"},
    {1109, "STon/yd\xB3",
     "Short ton per cubic yard"
     "  |de|Short Ton pro Kubikyard"
     "  |fr|Tonne courte par yard cube"
     "  |it|Tonnellata corta per iarda cubica"
     "  |es|Tonelada corta por yarda c\xFA" "bica"},
    {1110, "degTwad",
     "Degrees Twaddell"
     "  |fr|Degr\xE9s Twaddell"
     "  |it|Gradi Twaddell"
     "  |es|Grados Twaddell"},
    {1111, "degBaum hv",
     "Degrees Baum\xE9 heavy"
     "  |fr|Degr\xE9s Baum\xE9 lourd"
     "  |it|Gradi Baum\xE9 pesante"
     "  |es|Grados Baum\xE9 pesado"},
    {1112, "degBaum lt",
     "Degrees Baum\xE9 light"
     "  |fr|Degr\xE9s Baum\xE9 l\xE9ger"
     "  |it|Gradi Baum\xE9 leggero"
     "  |es|Grados Baum\xE9 ligero"},
    {1113, "degAPI",
     "Degrees API"
     "  |fr|Degr\xE9s API"
     "  |it|Gradi API"
     "  |es|Grados API"},
    {1114, "SGU",
     "Specific gravity units"
     "  |fr|Unit\xE9s de densit\xE9 relative"
     "  |it|Unit\xE0 di peso specifico"
     "  |es|Unidades de gravedad espec\xED" "fica"},
    {1115, "kg/m",
     "Kilogram per meter"
     "  |de|Kilogramm pro Meter"
     "  |fr|Kilogramme par m\xE8tre"
     "  |it|Chilogrammo per metro"
     "  |es|Kilogramo por metro"},
    {1116, "mg/m",
     "Milligram per meter"
     "  |de|Milligramm pro Meter"
     "  |fr|Milligramme par m\xE8tre"
     "  |it|Milligrammo per metro"
     "  |es|Miligramo por metro"},
    {1117, "tex",
     "Tex; 1 tex = 10-6kg/m = 1 g/km"
     "  |fr|Tex; 1 tex = 10-6kg/m = 1 g/km"
     "  |it|Tex; 1 tex = 10-6kg/m = 1 g/km"
     "  |es|Tex; 1 tex = 10-6kg/m = 1 g/km"},
    {1118, "kg/m\xB2",
     "Kilogram per square meter"
     "  |de|Kilogramm pro Quadratmeter"
     "  |fr|Kilogramme par m\xE8tre carr\xE9"
     "  |it|Chilogrammo per metro quadrato"
     "  |es|Kilogramo por metro cuadrado"},
    {1119, "kg m/s",
     "Kilogram meter per second"
     "  |de|Kilogrammmeter pro Sekunde"
     "  |fr|Kilogramme-m\xE8tre par seconde"
     "  |it|Chilogrammo metro al secondo"
     "  |es|Kilogramo metro por segundo"},
    {1120, "N", "Newton"},
    {1121, "MN", "Meganewton"},
    {1122, "kN", "Kilonewton"},
    {1123, "mN", "Millinewton"},
    {1124, "\xB5N", "Micronewton"},
    {1125, "kg-m\xB2/s",
     "Kilogram square meter per second"
     "  |de|Kilogrammquadratmeter pro Sekunde"
     "  |fr|Kilogramme-m\xE8tre carr\xE9 par seconde"
     "  |it|Chilogrammo metro quadrato al secondo"
     "  |es|Kilogramo metro cuadrado por segundo"},
    {1126, "Nm",
     "Newton meter"
     "  |de|Newtonmeter"
     "  |fr|Newton-m\xE8tre"
     "  |it|Newton metro"
     "  |es|Newton metro"},
    {1127, "MNm",
     "Meganewton meter"
     "  |fr|M\xE9ganewton-m\xE8tre"
     "  |it|Meganewton metro"
     "  |es|Meganewton metro"},
    {1128, "kNm",
     "Kilonewton meter"
     "  |de|Kilonewtonmeter"
     "  |fr|Kilonewton-m\xE8tre"
     "  |it|Chilonewton metro"
     "  |es|Kilonewton metro"},
    {1129, "mNm",
     "Millinewton meter"
     "  |de|Millinewtonmeter"
     "  |fr|Millinewton-m\xE8tre"
     "  |it|Millinewton metro"
     "  |es|Milinewton metro"},
    {1130, "Pa", "Pascal; 1 Pa = 1 N/m\xB2"},
    {1131, "GPa", "Gigapascal"},
    {1132, "MPa", "Megapascal"},
    {1133, "kPa", "Kilopascal"},
    {1134, "mPa", "Millipascal"},
    {1135, "\xB5Pa", "Micropascal"},
    {1136, "hPa",
     "Hectopascal"
     "  |de|Hektopascal"
     "  |fr|Hectopascal"
     "  |it|Ettopascal"
     "  |es|Hectopascal"},
    {1137, "bar", "bar; 1 bar = 100 kPa"},
    {1138, "mbar", "Millibar; 1 mbar = 1 hPa"},
    {1139, "torr", ""},
    {1140, "atm",
     "Atmospheres"
     "  |de|Atmosph\xE4ren"
     "  |fr|Atmosph\xE8res"
     "  |it|Atmosfere"
     "  |es|Atm\xF3sferas"},
    {1141, "psi",
     "Pounds per square inch; unreferenced or differential pressure"
     "  |de|Pfund pro Quadratzoll; nicht referenzierter Druck oder Differenzdruck"
     "  |fr|Livres par pouce carr\xE9; pression non r\xE9" "f\xE9renc\xE9" "e ou diff\xE9rentielle"
     "  |it|Libbre per pollice quadrato; pressione non riferita o differenziale"
     "  |es|Libras por pulgada cuadrada; presi\xF3n no referenciada o diferencial"},
    {1142, "psia",
     "Pounds per square inch absolute; referenced to vacuum"
     "  |de|Pfund pro Quadratzoll absolut; auf Vakuum bezogen"
     "  |fr|Livres par pouce carr\xE9 absolues; rapport\xE9" "es au vide"
     "  |it|Libbre per pollice quadrato assolute; riferite al vuoto"
     "  |es|Libras por pulgada cuadrada absolutas; referidas al vac\xEDo"},
    {1143, "psig",
     "Pounds per square inch guage; referenced to atmosphere"
     "  |de|Pfund pro Quadratzoll \xDC" "berdruck; auf Atmosph\xE4re bezogen"
     "  |fr|Livres par pouce carr\xE9 relatives; rapport\xE9" "es \xE0 l'atmosph\xE8re"
     "  |it|Libbre per pollice quadrato relative; riferite all'atmosfera"
     "  |es|Libras por pulgada cuadrada manom\xE9tricas; referidas a la atm\xF3sfera"},
    {1144, "g/cm\xB2",
     "Gram per square centimeter"
     "  |de|Gramm pro Quadratzentimeter"
     "  |fr|Gramme par centim\xE8tre carr\xE9"
     "  |it|Grammo per centimetro quadrato"
     "  |es|Gramo por cent\xEDmetro cuadrado"},
    {1145, "kg/cm\xB2",
     "Kilogram per square centimeter"
     "  |de|Kilogramm pro Quadratzentimeter"
     "  |fr|Kilogramme par centim\xE8tre carr\xE9"
     "  |it|Chilogrammo per centimetro quadrato"
     "  |es|Kilogramo por cent\xEDmetro cuadrado"},
    {1146, "inH2O",
     "Inches of water"
     "  |de|Zoll Wassers\xE4ule"
     "  |fr|Pouces d'eau"
     "  |it|Pollici d'acqua"
     "  |es|Pulgadas de agua"},
    {1147, "inH2O (4\xB0" "C)",
     "Inches of water at 4\xB0" "C"
     "  |de|Zoll Wassers\xE4ule bei 4\xB0" "C"
     "  |fr|Pouces d'eau \xE0 4\xB0" "C"
     "  |it|Pollici d'acqua a 4\xB0" "C"
     "  |es|Pulgadas de agua a 4\xB0" "C"},
    {1148, "inH2O (68\xB0" "F)",
     "Inches of water at 68\xB0" "F"
     "  |de|Zoll Wassers\xE4ule bei 68\xB0" "F"
     "  |fr|Pouces d'eau \xE0 68\xB0" "F"
     "  |it|Pollici d'acqua a 68\xB0" "F"
     "  |es|Pulgadas de agua a 68\xB0" "F"},
    {1149, "mmH2O",
     "Millimeters of water"
     "  |de|Millimeter Wassers\xE4ule"
     "  |fr|Millim\xE8tres d'eau"
     "  |it|Millimetri d'acqua"
     "  |es|Mil\xEDmetros de agua"},
    {1150, "mmH2O (4\xB0" "C)",
     "Millimeters of water at 4\xB0" "C"
     "  |de|Millimeter Wassers\xE4ule bei 4\xB0" "C"
     "  |fr|Millim\xE8tres d'eau \xE0 4\xB0" "C"
     "  |it|Millimetri d'acqua a 4\xB0" "C"
     "  |es|Mil\xEDmetros de agua a 4\xB0" "C"},
    {1151, "mmH2O (68\xB0" "F)",
     "Millimeters of water at 68\xB0" "F"
     "  |de|Millimeter Wassers\xE4ule bei 68\xB0" "F"
     "  |fr|Millim\xE8tres d'eau \xE0 68\xB0" "F"
     "  |it|Millimetri d'acqua a 68\xB0" "F"
     "  |es|Mil\xEDmetros de agua a 68\xB0" "F"},
    {1152, "ftH2O",
     "Feet of water"
     "  |de|Fu\xDF Wassers\xE4ule"
     "  |fr|Pieds d'eau"
     "  |it|Piedi d'acqua"
     "  |es|Pies de agua"},
    {1153, "ftH2O (4\xB0" "C)",
     "Feet of water at 4\xB0" "C"
     "  |de|Fu\xDF Wassers\xE4ule bei 4\xB0" "C"
     "  |fr|Pieds d'eau \xE0 4\xB0" "C"
     "  |it|Piedi d'acqua a 4\xB0" "C"
     "  |es|Pies de agua a 4\xB0" "C"},
    {1154, "ftH2O (68\xB0" "F)",
     "Feet of water at 68\xB0" "F"
     "  |de|Fu\xDF Wassers\xE4ule bei 68\xB0" "F"
     "  |fr|Pieds d'eau \xE0 68\xB0" "F"
     "  |it|Piedi d'acqua a 68\xB0" "F"
     "  |es|Pies de agua a 68\xB0" "F"},
    {1155, "inHg",
     "Inches of mercury"
     "  |de|Zoll Quecksilbers\xE4ule"
     "  |fr|Pouces de mercure"
     "  |it|Pollici di mercurio"
     "  |es|Pulgadas de mercurio"},
    {1156, "inHg (0\xB0" "C) ",
     "Inches of mercury at 0\xB0" "C"
     "  |de|Zoll Quecksilbers\xE4ule bei 0\xB0" "C"
     "  |fr|Pouces de mercure \xE0 0\xB0" "C"
     "  |it|Pollici di mercurio a 0\xB0" "C"
     "  |es|Pulgadas de mercurio a 0\xB0" "C"},
    {1157, "mmHg",
     "Millimeters of mercury"
     "  |de|Millimeter Quecksilbers\xE4ule"
     "  |fr|Millim\xE8tres de mercure"
     "  |it|Millimetri di mercurio"
     "  |es|Mil\xEDmetros de mercurio"},
    {1158, "mmHg (0\xB0" "C)",
     "Millimeters of mercury at 0\xB0" "C"
     "  |de|Millimeter Quecksilbers\xE4ule bei 0\xB0" "C"
     "  |fr|Millim\xE8tres de mercure \xE0 0\xB0" "C"
     "  |it|Millimetri di mercurio a 0\xB0" "C"
     "  |es|Mil\xEDmetros de mercurio a 0\xB0" "C"},
    {1159, "Pa-s",
     "Pascal second"
     "  |de|Pascalsekunde"
     "  |fr|Pascal-seconde"
     "  |it|Pascal secondo"
     "  |es|Pascal segundo"},
    {1160, "m\xB2/s",
     "Square meter per second"
     "  |de|Quadratmeter pro Sekunde"
     "  |fr|M\xE8tre carr\xE9 par seconde"
     "  |it|Metro quadrato al secondo"
     "  |es|Metro cuadrado por segundo"},
    {1161, "P",
     "Poise"
     "  |fr|Poise"
     "  |it|Poise"
     "  |es|Poise"},
    {1162, "cP",
     "Centipoise"
     "  |fr|Centipoise"
     "  |it|Centipoise"
     "  |es|Centipoise"},
    {1163, "St",
     "Stokes"
     "  |fr|Stokes"
     "  |it|Stokes"
     "  |es|Stokes"},
    {1164, "cSt",
     "Centistokes"
     "  |fr|Centistokes"
     "  |it|Centistokes"
     "  |es|Centistokes"},
    {1165, "N/m",
     "Newton per meter"
     "  |de|Newton pro Meter"
     "  |fr|Newton par m\xE8tre"
     "  |it|Newton per metro"
     "  |es|Newton por metro"},
    {1166, "mN/m",
     "Millinewton per meter"
     "  |de|Millinewton pro Meter"
     "  |fr|Millinewton par m\xE8tre"
     "  |it|Millinewton per metro"
     "  |es|Milinewton por metro"},
    {1167, "J",
     "Joule"
     "  |fr|Joule"
     "  |it|Joule"
     "  |es|Julio"},
    {1168, "EJ", "Exajoule"},
    {1169, "PJ", "Petajoule"},
    {1170, "TJ", "Terajoule"},
    {1171, "GJ", "Gigajoule"},
    {1172, "MJ", "Megajoule"},
    {1173, "kJ", "Kilojoule"},
    {1174, "mJ", "Millijoule"},
    {1175, "WH",
     "Watt hour"
     "  |de|Wattstunde"
     "  |fr|Watt-heure"
     "  |it|Wattora"
     "  |es|Vatio hora"},
    {1176, "TWH",
     "Terawatt hour"
     "  |de|Terawattstunde"
     "  |fr|T\xE9rawatt-heure"
     "  |it|Terawattora"
     "  |es|Teravatio hora"},
    {1177, "GWH",
     "Gigawatt hour"
     "  |de|Gigawattstunde"
     "  |fr|Gigawatt-heure"
     "  |it|Gigawattora"
     "  |es|Gigavatio hora"},
    {1178, "MWH",
     "Megawatt hour"
     "  |de|Megawattstunde"
     "  |fr|M\xE9gawatt-heure"
     "  |it|Megawattora"
     "  |es|Megavatio hora"},
    {1179, "KWH",
     "Kilowatt hour"
     "  |de|Kilowattstunde"
     "  |fr|Kilowatt-heure"
     "  |it|Chilowattora"
     "  |es|Kilovatio hora"},
    {1180, "cal",
     "Calorie"
     "  |de|Kalorie"
     "  |fr|Calorie"
     "  |it|Caloria"
     "  |es|Calor\xED" "a"},
    {1181, "kcal",
     "Kilocalorie"
     "  |de|Kilokalorie"
     "  |fr|Kilocalorie"
     "  |it|Chilocaloria"
     "  |es|Kilocalor\xED" "a"},
    {1182, "Mcal",
     "Megacalorie"
     "  |de|Megakalorie"
     "  |fr|M\xE9gacalorie"
     "  |it|Megacaloria"
     "  |es|Megacalor\xED" "a"},
    {1183, "Btu",
     "British thermal unit"
     "  |fr|Unit\xE9 thermique britannique"
     "  |it|Unit\xE0 termica britannica"
     "  |es|Unidad t\xE9rmica brit\xE1nica"},
    {1184, "decatherm", ""},
    {1185, "ft-lb",
     "Foot pound"
     "  |de|Fu\xDF-Pfund"
     "  |fr|Pied-livre"
     "  |it|Piede-libbra"
     "  |es|Pie-libra"},
    {1186, "W", "Watt"},
    {1187, "TW", "Terawatt"},
    {1188, "GW", "Gigawatt"},
    {1189, "MW", "Megawatt"},
    {1190, "KW",
     "Kilowatt"
     "  |de|Kilowatt"
     "  |fr|Kilowatt"
     "  |it|Chilowatt"
     "  |es|Kilovatio"},
    {1191, "mW", "Milliwatt"},
    {1192, "\xB5W", "Microwatt"},
    {1193, "nW", "Nanowatt"},
    {1194, "pW", "Picowatt"},
    {1195, "Mcal/h",
     "Megacalorie per hour"
     "  |de|Megakalorie pro Stunde"
     "  |fr|M\xE9gacalorie par heure"
     "  |it|Megacaloria all'ora"
     "  |es|Megacalor\xED" "a por hora"},
    {1196, "MJ/h",
     "Megajoule per hour"
     "  |de|Megajoule pro Stunde"
     "  |fr|M\xE9gajoule par heure"
     "  |it|Megajoule all'ora"
     "  |es|Megajulio por hora"},
    {1197, "Btu/h",
     "British thermal unit per hour"
     "  |de|British Thermal Unit pro Stunde"
     "  |fr|Unit\xE9 thermique britannique par heure"
     "  |it|Unit\xE0 termica britannica all'ora"
     "  |es|Unidad t\xE9rmica brit\xE1nica por hora"},
    {1198, "hp",
     "Horsepower"
     "  |de|Britische Pferdest\xE4rke"
     "  |fr|Cheval-vapeur britannique"
     "  |it|Cavallo vapore britannico"
     "  |es|Caballo de fuerza"},
    {1199, "W/(m-K)",
     "Watt per meter kelvin"
     "  |de|Watt pro Meter Kelvin"
     "  |fr|Watt par m\xE8tre-kelvin"
     "  |it|Watt per metro kelvin"
     "  |es|Vatio por metro kelvin"},
    {1200, "W/(m\xB2-K)",
     "Watt per square meter kelvin"
     "  |de|Watt pro Quadratmeter Kelvin"
     "  |fr|Watt par m\xE8tre carr\xE9-kelvin"
     "  |it|Watt per metro quadrato kelvin"
     "  |es|Vatio por metro cuadrado kelvin"},
    {1201, "m\xB2-K/W",
     "Square meter kelvin per watt"
     "  |de|Quadratmeter Kelvin pro Watt"
     "  |fr|M\xE8tre carr\xE9-kelvin par watt"
     "  |it|Metro quadrato kelvin per watt"
     "  |es|Metro cuadrado kelvin por vatio"},
    {1202, "J/K",
     "Joule per kelvin"
     "  |de|Joule pro Kelvin"
     "  |fr|Joule par kelvin"
     "  |it|Joule per kelvin"
     "  |es|Julio por kelvin"},
    {1203, "kJ/K",
     "Kilojoule per kelvin"
     "  |de|Kilojoule pro Kelvin"
     "  |fr|Kilojoule par kelvin"
     "  |it|Chilojoule per kelvin"
     "  |es|Kilojulio por kelvin"},
    {1204, "J/(kg-K)",
     "Joule per kilogram kelvin"
     "  |de|Joule pro Kilogramm Kelvin"
     "  |fr|Joule par kilogramme-kelvin"
     "  |it|Joule per chilogrammo kelvin"
     "  |es|Julio por kilogramo kelvin"},
    {1205, "kJ/(kg-K)",
     "Kilojoule per kilogram kelvin"
     "  |de|Kilojoule pro Kilogramm Kelvin"
     "  |fr|Kilojoule par kilogramme-kelvin"
     "  |it|Chilojoule per chilogrammo kelvin"
     "  |es|Kilojulio por kilogramo kelvin"},
    {1206, "J/kg",
     "Joule per kilogram"
     "  |de|Joule pro Kilogramm"
     "  |fr|Joule par kilogramme"
     "  |it|Joule per chilogrammo"
     "  |es|Julio por kilogramo"},
    {1207, "MJ/kg",
     "Megajoule per kilogram"
     "  |de|Megajoule pro Kilogramm"
     "  |fr|M\xE9gajoule par kilogramme"
     "  |it|Megajoule per chilogrammo"
     "  |es|Megajulio por kilogramo"},
    {1208, "kJ/kg",
     "Kilojoule per kilogram"
     "  |de|Kilojoule pro Kilogramm"
     "  |fr|Kilojoule par kilogramme"
     "  |it|Chilojoule per chilogrammo"
     "  |es|Kilojulio por kilogramo"},
    {1209, "A",
     "Ampere; SI"
     "  |fr|Amp\xE8re; SI"
     "  |it|Ampere; SI"
     "  |es|Amperio; SI"},
    {1210, "kA",
     "Kiloampere"
     "  |de|Kiloampere"
     "  |fr|Kiloamp\xE8re"
     "  |it|Chiloampere"
     "  |es|Kiloamperio"},
    {1211, "mA",
     "Milliampere"
     "  |fr|Milliamp\xE8re"
     "  |it|Milliampere"
     "  |es|Miliamperio"},
    {1212, "\xB5" "A",
     "Microampere"
     "  |fr|Microamp\xE8re"
     "  |it|Microampere"
     "  |es|Microamperio"},
    {1213, "nA",
     "Nanoampere"
     "  |fr|Nanoamp\xE8re"
     "  |it|Nanoampere"
     "  |es|Nanoamperio"},
    {1214, "pA",
     "Picoampere"
     "  |fr|Picoamp\xE8re"
     "  |it|Picoampere"
     "  |es|Picoamperio"},
    {1215, "C", "Coulomb"},
    {1216, "MC",
     "Megacoulomb"
     "  |fr|M\xE9gacoulomb"
     "  |it|Megacoulomb"
     "  |es|Megaculombio"},
    {1217, "kC",
     "Kilocoulomb"
     "  |fr|Kilocoulomb"
     "  |it|Chilocoulomb"
     "  |es|Kiloculombio"},
    {1218, "\xB5" "C", "Microcoulomb"},
    {1219, "nC", "Nanocoulomb"},
    {1220, "pC", "Picocoulomb"},
    {1221, "Ah",
     "Ampere hour"
     "  |de|Amperestunde"
     "  |fr|Amp\xE8re-heure"
     "  |it|Amperora"
     "  |es|Amperio hora"},
    {1222, "C/m\xB3",
     "Coulomb per cubic meter"
     "  |de|Coulomb pro Kubikmeter"
     "  |fr|Coulomb par m\xE8tre cube"
     "  |it|Coulomb per metro cubo"
     "  |es|Culombio por metro c\xFA" "bico"},
    {1223, "C/mm\xB3",
     "Coulomb per cubic millimeter"
     "  |de|Coulomb pro Kubikmillimeter"
     "  |fr|Coulomb par millim\xE8tre cube"
     "  |it|Coulomb per millimetro cubo"
     "  |es|Culombio por mil\xEDmetro c\xFA" "bico"},
    {1224, "C/cm\xB3",
     "Coulomb per cubic centimeter"
     "  |de|Coulomb pro Kubikzentimeter"
     "  |fr|Coulomb par centim\xE8tre cube"
     "  |it|Coulomb per centimetro cubo"
     "  |es|Culombio por cent\xEDmetro c\xFA" "bico"},
    {1225, "kC/m\xB3",
     "Kilocoulomb per cubic meter"
     "  |de|Kilocoulomb pro Kubikmeter"
     "  |fr|Kilocoulomb par m\xE8tre cube"
     "  |it|Chilocoulomb per metro cubo"
     "  |es|Kiloculombio por metro c\xFA" "bico"},
    {1226, "mC/m\xB3",
     "Millicoulomb per cubic meter"
     "  |de|Millicoulomb pro Kubikmeter"
     "  |fr|Millicoulomb par m\xE8tre cube"
     "  |it|Millicoulomb per metro cubo"
     "  |es|Miliculombio por metro c\xFA" "bico"},
    {1227, "\xB5" "C/m\xB3",
     "Microcoulomb per cubic meter"
     "  |de|Mikrocoulomb pro Kubikmeter"
     "  |fr|Microcoulomb par m\xE8tre cube"
     "  |it|Microcoulomb per metro cubo"
     "  |es|Microculombio por metro c\xFA" "bico"},
    {1228, "C/m\xB2",
     "Coulomb per square meter"
     "  |de|Coulomb pro Quadratmeter"
     "  |fr|Coulomb par m\xE8tre carr\xE9"
     "  |it|Coulomb per metro quadrato"
     "  |es|Culombio por metro cuadrado"},
    {1229, "C/mm\xB2",
     "Coulomb per square millimeter"
     "  |de|Coulomb pro Quadratmillimeter"
     "  |fr|Coulomb par millim\xE8tre carr\xE9"
     "  |it|Coulomb per millimetro quadrato"
     "  |es|Culombio por mil\xEDmetro cuadrado"},
    {1230, "C/cm\xB2",
     "Coulomb per square centimeter"
     "  |de|Coulomb pro Quadratzentimeter"
     "  |fr|Coulomb par centim\xE8tre carr\xE9"
     "  |it|Coulomb per centimetro quadrato"
     "  |es|Culombio por cent\xEDmetro cuadrado"},
    {1231, "kC/m\xB2",
     "Kilocoulomb per square meter"
     "  |de|Kilocoulomb pro Quadratmeter"
     "  |fr|Kilocoulomb par m\xE8tre carr\xE9"
     "  |it|Chilocoulomb per metro quadrato"
     "  |es|Kiloculombio por metro cuadrado"},
    {1232, "mC/m\xB2",
     "Millicoulomb per square meter"
     "  |de|Millicoulomb pro Quadratmeter"
     "  |fr|Millicoulomb par m\xE8tre carr\xE9"
     "  |it|Millicoulomb per metro quadrato"
     "  |es|Miliculombio por metro cuadrado"},
    {1233, "\xB5" "C/m\xB2",
     "Microcoulomb per square meter"
     "  |de|Mikrocoulomb pro Quadratmeter"
     "  |fr|Microcoulomb par m\xE8tre carr\xE9"
     "  |it|Microcoulomb per metro quadrato"
     "  |es|Microculombio por metro cuadrado"},
    {1234, "V/m",
     "Volt per meter"
     "  |de|Volt pro Meter"
     "  |fr|Volt par m\xE8tre"
     "  |it|Volt per metro"
     "  |es|Voltio por metro"},
    {1235, "MV/m",
     "Megavolt per meter"
     "  |de|Megavolt pro Meter"
     "  |fr|M\xE9gavolt par m\xE8tre"
     "  |it|Megavolt per metro"
     "  |es|Megavoltio por metro"},
    {1236, "KV/m",
     "Kilovolt per meter"
     "  |de|Kilovolt pro Meter"
     "  |fr|Kilovolt par m\xE8tre"
     "  |it|Chilovolt per metro"
     "  |es|Kilovoltio por metro"},
    {1237, "V/cm",
     "Volt per centimeter"
     "  |de|Volt pro Zentimeter"
     "  |fr|Volt par centim\xE8tre"
     "  |it|Volt per centimetro"
     "  |es|Voltio por cent\xEDmetro"},
    {1238, "mV/m",
     "Millivolt per meter"
     "  |de|Millivolt pro Meter"
     "  |fr|Millivolt par m\xE8tre"
     "  |it|Millivolt per metro"
     "  |es|Milivoltio por metro"},
    {1239, "\xB5V/m",
     "Microvolt per meter"
     "  |de|Mikrovolt pro Meter"
     "  |fr|Microvolt par m\xE8tre"
     "  |it|Microvolt per metro"
     "  |es|Microvoltio por metro"},
    {1240, "V",
     "Volt"
     "  |de|Volt"
     "  |fr|Volt"
     "  |it|Volt"
     "  |es|Voltio"},
    {1241, "MV",
     "Megavolt"
     "  |de|Megavolt"
     "  |fr|M\xE9gavolt"
     "  |it|Megavolt"
     "  |es|Megavoltio"},
    {1242, "KV",
     "Kilovolt"
     "  |de|Kilovolt"
     "  |fr|Kilovolt"
     "  |it|Chilovolt"
     "  |es|Kilovoltio"},
    {1243, "mV", "Millivolt"},
    {1244, "\xB5V", "Microvolt"},
    {1245, "F", "Farad"},
    {1246, "mF", "Millifarad"},
    {1247, "\xB5" "F", "Microfarad"},
    {1248, "nF", "Nanofarad"},
    {1249, "pF", "Picofarad"},
    {1250, "F/m",
     "Farad per meter"
     "  |de|Farad pro Meter"
     "  |fr|Farad par m\xE8tre"
     "  |it|Farad per metro"
     "  |es|Faradio por metro"},
    {1251, "\xB5" "F/m",
     "Microfarad per meter"
     "  |de|Mikrofarad pro Meter"
     "  |fr|Microfarad par m\xE8tre"
     "  |it|Microfarad per metro"
     "  |es|Microfaradio por metro"},
    {1252, "nF/m",
     "Nanofarad per meter"
     "  |de|Nanofarad pro Meter"
     "  |fr|Nanofarad par m\xE8tre"
     "  |it|Nanofarad per metro"
     "  |es|Nanofaradio por metro"},
    {1253, "pF/m",
     "Picofarad per meter"
     "  |de|Pikofarad pro Meter"
     "  |fr|Picofarad par m\xE8tre"
     "  |it|Picofarad per metro"
     "  |es|Picofaradio por metro"},
    {1254, "C-m",
     "Coulomb meter"
     "  |de|Coulombmeter"
     "  |fr|Coulomb-m\xE8tre"
     "  |it|Coulomb metro"
     "  |es|Culombio metro"},
    {1255, "A/m\xB2",
     "Ampere per square meter"
     "  |de|Ampere pro Quadratmeter"
     "  |fr|Amp\xE8re par m\xE8tre carr\xE9"
     "  |it|Ampere per metro quadrato"
     "  |es|Amperio por metro cuadrado"},
    {1256, "MA/m\xB2",
     "Megaampere per square meter"
     "  |de|Megaampere pro Quadratmeter"
     "  |fr|M\xE9gaamp\xE8re par m\xE8tre carr\xE9"
     "  |it|Megaampere per metro quadrato"
     "  |es|Megaamperio por metro cuadrado"},
    {1257, "A/cm\xB2",
     "Ampere per square centimeter"
     "  |de|Ampere pro Quadratzentimeter"
     "  |fr|Amp\xE8re par centim\xE8tre carr\xE9"
     "  |it|Ampere per centimetro quadrato"
     "  |es|Amperio por cent\xEDmetro cuadrado"},
    {1258, "kA/m\xB2",
     "Kiloampere per square meter"
     "  |de|Kiloampere pro Quadratmeter"
     "  |fr|Kiloamp\xE8re par m\xE8tre carr\xE9"
     "  |it|Chiloampere per metro quadrato"
     "  |es|Kiloamperio por metro cuadrado"},
    {1259, "A/m",
     "Ampere per meter"
     "  |de|Ampere pro Meter"
     "  |fr|Amp\xE8re par m\xE8tre"
     "  |it|Ampere per metro"
     "  |es|Amperio por metro"},
    {1260, "KA/m",
     "Kiloampere per meter"
     "  |de|Kiloampere pro Meter"
     "  |fr|Kiloamp\xE8re par m\xE8tre"
     "  |it|Chiloampere per metro"
     "  |es|Kiloamperio por metro"},
    {1261, "A/cm",
     "Ampere per centimeter"
     "  |de|Ampere pro Zentimeter"
     "  |fr|Amp\xE8re par centim\xE8tre"
     "  |it|Ampere per centimetro"
     "  |es|Amperio por cent\xEDmetro"},
    {1262, "T",
     "Tesla"
     "  |fr|Tesla"
     "  |it|Tesla"
     "  |es|Tesla"},
    {1263, "mT",
     "Millitesla"
     "  |fr|Millitesla"
     "  |it|Millitesla"
     "  |es|Militesla"},
    {1264, "\xB5T",
     "Microtesla"
     "  |fr|Microtesla"
     "  |it|Microtesla"
     "  |es|Microtesla"},
    {1265, "nT",
     "Nanotesla"
     "  |fr|Nanotesla"
     "  |it|Nanotesla"
     "  |es|Nanotesla"},
    {1266, "Wb",
     "Weber"
     "  |fr|Weber"
     "  |it|Weber"
     "  |es|Weber"},
    {1267, "mWb",
     "Milliweber"
     "  |fr|Milliweber"
     "  |it|Milliweber"
     "  |es|Miliweber"},
    {1268, "Wb/m",
     "Weber per meter"
     "  |de|Weber pro Meter"
     "  |fr|Weber par m\xE8tre"
     "  |it|Weber per metro"
     "  |es|Weber por metro"},
    {1269, "KWb/m",
     "Kiloweber per meter"
     "  |de|Kiloweber pro Meter"
     "  |fr|Kiloweber par m\xE8tre"
     "  |it|Chiloweber per metro"
     "  |es|Kiloweber por metro"},
    {1270, "H",
     "Henry"
     "  |fr|Henry"
     "  |it|Henry"
     "  |es|Henrio"},
    {1271, "mH",
     "Millihenry"
     "  |de|Millihenry"
     "  |fr|Millihenry"
     "  |it|Millihenry"
     "  |es|Milihenrio"},
    {1272, "\xB5H",
     "Microhenry"
     "  |fr|Microhenry"
     "  |it|Microhenry"
     "  |es|Microhenrio"},
    {1273, "nH",
     "Nanohenry"
     "  |fr|Nanohenry"
     "  |it|Nanohenry"
     "  |es|Nanohenrio"},
    {1274, "pH",
     "Picohenry"
     "  |fr|Picohenry"
     "  |it|Picohenry"
     "  |es|Picohenrio"},
    {1275, "H/m",
     "Henry per meter"
     "  |de|Henry pro Meter"
     "  |fr|Henry par m\xE8tre"
     "  |it|Henry per metro"
     "  |es|Henrio por metro"},
    {1276, "\xB5H/m",
     "Microhenry per meter"
     "  |de|Mikrohenry pro Meter"
     "  |fr|Microhenry par m\xE8tre"
     "  |it|Microhenry per metro"
     "  |es|Microhenrio por metro"},
    {1277, "nH/m",
     "Nanohenry per meter"
     "  |de|Nanohenry pro Meter"
     "  |fr|Nanohenry par m\xE8tre"
     "  |it|Nanohenry per metro"
     "  |es|Nanohenrio por metro"},
    {1278, "Am\xB2",
     "Ampere square meter"
     "  |de|Amperequadratmeter"
     "  |fr|Amp\xE8re-m\xE8tre carr\xE9"
     "  |it|Ampere metro quadrato"
     "  |es|Amperio metro cuadrado"},
    {1279, "Nm\xB2/A",
     "Newton square meter per ampere"
     "  |de|Newtonquadratmeter pro Ampere"
     "  |fr|Newton-m\xE8tre carr\xE9 par amp\xE8re"
     "  |it|Newton metro quadrato per ampere"
     "  |es|Newton metro cuadrado por amperio"},
    {1280, "Wb-m",
     "Weber meter"
     "  |de|Webermeter"
     "  |fr|Weber-m\xE8tre"
     "  |it|Weber metro"
     "  |es|Weber metro"},
    {1281, "Ohm",
     "Ohm; 1 W = 1 V/A"
     "  |de|Ohm; 1 W = 1 V/A"
     "  |fr|Ohm; 1 W = 1 V/A"
     "  |it|Ohm; 1 W = 1 V/A"
     "  |es|Ohmio; 1 W = 1 V/A"},
    {1282, "GOhm",
     "Gigaohm"
     "  |de|Gigaohm"
     "  |fr|Gigaohm"
     "  |it|Gigaohm"
     "  |es|Gigaohmio"},
    {1283, "MOhm",
     "Megaohm"
     "  |de|Megaohm"
     "  |fr|M\xE9gaohm"
     "  |it|Megaohm"
     "  |es|Megaohmio"},
    {1284, "kOhm",
     "Kiloohm"
     "  |de|Kiloohm"
     "  |fr|Kiloohm"
     "  |it|Chiloohm"
     "  |es|Kiloohmio"},
    {1285, "mOhm",
     "Milliohm"
     "  |de|Milliohm"
     "  |fr|Milliohm"
     "  |it|Milliohm"
     "  |es|Miliohmio"},
    {1286, "\xB5Ohm",
     "Microohm"
     "  |de|Mikroohm"
     "  |fr|Microohm"
     "  |it|Microohm"
     "  |es|Microohmio"},
    {1287, "S",
     "Siemens; 1 S = 1 W-1"
     "  |fr|Siemens; 1 S = 1 W-1"
     "  |it|Siemens; 1 S = 1 W-1"
     "  |es|Siemens; 1 S = 1 W-1"},
    {1288, "kS",
     "Kilosiemens"
     "  |de|Kilosiemens"
     "  |fr|Kilosiemens"
     "  |it|Chilosiemens"
     "  |es|Kilosiemens"},
    {1289, "mS",
     "Millisiemens"
     "  |de|Millisiemens"
     "  |fr|Millisiemens"
     "  |it|Millisiemens"
     "  |es|Milisiemens"},
    {1290, "\xB5S",
     "Microsiemens"
     "  |fr|Microsiemens"
     "  |it|Microsiemens"
     "  |es|Microsiemens"},
    {1291, "Ohm-m",
     "Ohm meter"
     "  |de|Ohmmeter"
     "  |fr|Ohm-m\xE8tre"
     "  |it|Ohm metro"
     "  |es|Ohmio metro"},
    {1292, "GOhm-m",
     "Gigaohm meter"
     "  |de|Gigaohmmeter"
     "  |fr|Gigaohm-m\xE8tre"
     "  |it|Gigaohm metro"
     "  |es|Gigaohmio metro"},
    {1293, "MOhm-m",
     "Megaohm meter"
     "  |de|Megaohmmeter"
     "  |fr|M\xE9gaohm-m\xE8tre"
     "  |it|Megaohm metro"
     "  |es|Megaohmio metro"},
    {1294, "kOhm-m",
     "Kiloohm meter"
     "  |de|Kiloohmmeter"
     "  |fr|Kiloohm-m\xE8tre"
     "  |it|Chiloohm metro"
     "  |es|Kiloohmio metro"},
    {1295, "Ohm-cm",
     "Ohm centimeter"
     "  |de|Ohmzentimeter"
     "  |fr|Ohm-centim\xE8tre"
     "  |it|Ohm centimetro"
     "  |es|Ohmio cent\xEDmetro"},
    {1296, "mOhm-m",
     "Milliohm meter"
     "  |de|Milliohmmeter"
     "  |fr|Milliohm-m\xE8tre"
     "  |it|Milliohm metro"
     "  |es|Miliohmio metro"},
    {1297, "\xB5Ohm m",
     "Microohm meter"
     "  |de|Mikroohmmeter"
     "  |fr|Microohm-m\xE8tre"
     "  |it|Microohm metro"
     "  |es|Microohmio metro"},
    {1298, "nOhm m",
     "Nanoohm meter"
     "  |de|Nanoohmmeter"
     "  |fr|Nanoohm-m\xE8tre"
     "  |it|Nanoohm metro"
     "  |es|Nanoohmio metro"},
    {1299, "S/m",
     "Siemens per meter"
     "  |de|Siemens pro Meter"
     "  |fr|Siemens par m\xE8tre"
     "  |it|Siemens per metro"
     "  |es|Siemens por metro"},
    {1300, "MS/m",
     "Megasiemens per meter"
     "  |de|Megasiemens pro Meter"
     "  |fr|M\xE9gasiemens par m\xE8tre"
     "  |it|Megasiemens per metro"
     "  |es|Megasiemens por metro"},
    {1301, "kS/m",
     "Kilosiemens per meter"
     "  |de|Kilosiemens pro Meter"
     "  |fr|Kilosiemens par m\xE8tre"
     "  |it|Chilosiemens per metro"
     "  |es|Kilosiemens por metro"},
    {1302, "mS/cm",
     "Millisiemens per centimeter"
     "  |de|Millisiemens pro Zentimeter"
     "  |fr|Millisiemens par centim\xE8tre"
     "  |it|Millisiemens per centimetro"
     "  |es|Milisiemens por cent\xEDmetro"},
    {1303, "mS/mm",
     "Microsiemens per millimeter"
     "  |de|Mikrosiemens pro Millimeter"
     "  |fr|Microsiemens par millim\xE8tre"
     "  |it|Microsiemens per millimetro"
     "  |es|Microsiemens por mil\xEDmetro"},
    {1304, "1/H",
     "Per henry"
     "  |de|Pro Henry"
     "  |fr|Par henry"
     "  |it|Per henry"
     "  |es|Por henrio"},
    {1305, "sr",
     "Steradian"
     "  |fr|St\xE9radian"
     "  |it|Steradiante"
     "  |es|Estereorradi\xE1n"},
    {1306, "W/sr",
     "Watt per steradian"
     "  |de|Watt pro Steradiant"
     "  |fr|Watt par st\xE9radian"
     "  |it|Watt per steradiante"
     "  |es|Vatio por estereorradi\xE1n"},
    {1307, "W/(sr-m\xB2)",
     "Watt per steradian square meter"
     "  |de|Watt pro Steradiant Quadratmeter"
     "  |fr|Watt par st\xE9radian-m\xE8tre carr\xE9"
     "  |it|Watt per steradiante metro quadrato"
     "  |es|Vatio por estereorradi\xE1n metro cuadrado"},
    {1308, "W/(m\xB2)",
     "Watt per square meter"
     "  |de|Watt pro Quadratmeter"
     "  |fr|Watt par m\xE8tre carr\xE9"
     "  |it|Watt per metro quadrato"
     "  |es|Vatio por metro cuadrado"},
    {1309, "lm",
     "Lumen"
     "  |fr|Lumen"
     "  |it|Lumen"
     "  |es|Lumen"},
    {1310, "lm-s",
     "Lumen second"
     "  |de|Lumensekunde"
     "  |fr|Lumen-seconde"
     "  |it|Lumen secondo"
     "  |es|Lumen segundo"},
    {1311, "lm-h",
     "Lumen hour"
     "  |de|Lumenstunde"
     "  |fr|Lumen-heure"
     "  |it|Lumen ora"
     "  |es|Lumen hora"},
    {1312, "lm/m\xB2",
     "Lumen per square meter"
     "  |de|Lumen pro Quadratmeter"
     "  |fr|Lumen par m\xE8tre carr\xE9"
     "  |it|Lumen per metro quadrato"
     "  |es|Lumen por metro cuadrado"},
    {1313, "lm/W",
     "Lumen per watt"
     "  |de|Lumen pro Watt"
     "  |fr|Lumen par watt"
     "  |it|Lumen per watt"
     "  |es|Lumen por vatio"},
    {1314, "lx",
     "Lux"
     "  |fr|Lux"
     "  |it|Lux"
     "  |es|Lux"},
    {1315, "lx-s",
     "Lux second"
     "  |de|Luxsekunde"
     "  |fr|Lux-seconde"
     "  |it|Lux secondo"
     "  |es|Lux segundo"},
    {1316, "cd",
     "Candela; SI"
     "  |fr|Candela; SI"
     "  |it|Candela; SI"
     "  |es|Candela; SI"},
    {1317, "cd/m\xB2",
     "Candela per square meter"
     "  |de|Candela pro Quadratmeter"
     "  |fr|Candela par m\xE8tre carr\xE9"
     "  |it|Candela per metro quadrato"
     "  |es|Candela por metro cuadrado"},
    {1318, "g/s",
     "Gram per second"
     "  |de|Gramm pro Sekunde"
     "  |fr|Gramme par seconde"
     "  |it|Grammo al secondo"
     "  |es|Gramo por segundo"},
    {1319, "g/min",
     "Gram per minute"
     "  |de|Gramm pro Minute"
     "  |fr|Gramme par minute"
     "  |it|Grammo al minuto"
     "  |es|Gramo por minuto"},
    {1320, "g/h",
     "Gram per hour"
     "  |de|Gramm pro Stunde"
     "  |fr|Gramme par heure"
     "  |it|Grammo all'ora"
     "  |es|Gramo por hora"},
    {1321, "g/d",
     "Gram per day"
     "  |de|Gramm pro Tag"
     "  |fr|Gramme par jour"
     "  |it|Grammo al giorno"
     "  |es|Gramo por d\xED" "a"},
    {1322, "kg/s",
     "Kilogram per second"
     "  |de|Kilogramm pro Sekunde"
     "  |fr|Kilogramme par seconde"
     "  |it|Chilogrammo al secondo"
     "  |es|Kilogramo por segundo"},
    {1323, "kg/min",
     "Kilogram per minute"
     "  |de|Kilogramm pro Minute"
     "  |fr|Kilogramme par minute"
     "  |it|Chilogrammo al minuto"
     "  |es|Kilogramo por minuto"},
    {1324, "kg/h",
     "Kilogram per hour"
     "  |de|Kilogramm pro Stunde"
     "  |fr|Kilogramme par heure"
     "  |it|Chilogrammo all'ora"
     "  |es|Kilogramo por hora"},
    {1325, "kg/d",
     "Kilogram per day"
     "  |de|Kilogramm pro Tag"
     "  |fr|Kilogramme par jour"
     "  |it|Chilogrammo al giorno"
     "  |es|Kilogramo por d\xED" "a"},
    {1326, "t/s",
     "Metric ton per second"
     "  |de|Tonne pro Sekunde"
     "  |fr|Tonne m\xE9trique par seconde"
     "  |it|Tonnellata metrica al secondo"
     "  |es|Tonelada m\xE9trica por segundo"},
    {1327, "t/min",
     "Metric ton per minute; 1 t = 1000 kg"
     "  |de|Tonne pro Minute; 1 t = 1000 kg"
     "  |fr|Tonne m\xE9trique par minute; 1 t = 1000 kg"
     "  |it|Tonnellata metrica al minuto; 1 t = 1000 kg"
     "  |es|Tonelada m\xE9trica por minuto; 1 t = 1000 kg"},
    {1328, "t/h",
     "Metric ton per hour; 1 t = 1000 kg"
     "  |de|Tonne pro Stunde; 1 t = 1000 kg"
     "  |fr|Tonne m\xE9trique par heure; 1 t = 1000 kg"
     "  |it|Tonnellata metrica all'ora; 1 t = 1000 kg"
     "  |es|Tonelada m\xE9trica por hora; 1 t = 1000 kg"},
    {1329, "t/d",
     "Metric ton per day"
     "  |de|Tonne pro Tag"
     "  |fr|Tonne m\xE9trique par jour"
     "  |it|Tonnellata metrica al giorno"
     "  |es|Tonelada m\xE9trica por d\xED" "a"},
    {1330, "lb/s",
     "Pound per second"
     "  |de|Pfund pro Sekunde"
     "  |fr|Livre par seconde"
     "  |it|Libbra al secondo"
     "  |es|Libra por segundo"},
    {1331, "lb/min",
     "Pound per minute"
     "  |de|Pfund pro Minute"
     "  |fr|Livre par minute"
     "  |it|Libbra al minuto"
     "  |es|Libra por minuto"},
    {1332, "lb/h",
     "Pound per hour"
     "  |de|Pfund pro Stunde"
     "  |fr|Livre par heure"
     "  |it|Libbra all'ora"
     "  |es|Libra por hora"},
    {1333, "lb/d",
     "Pound per day"
     "  |de|Pfund pro Tag"
     "  |fr|Livre par jour"
     "  |it|Libbra al giorno"
     "  |es|Libra por d\xED" "a"},
    {1334, "STon/s",
     "Short ton per second"
     "  |de|Short Ton pro Sekunde"
     "  |fr|Tonne courte par seconde"
     "  |it|Tonnellata corta al secondo"
     "  |es|Tonelada corta por segundo"},
    {1335, "STon/min",
     "Short ton per minute"
     "  |de|Short Ton pro Minute"
     "  |fr|Tonne courte par minute"
     "  |it|Tonnellata corta al minuto"
     "  |es|Tonelada corta por minuto"},
    {1336, "STon/h",
     "Short ton per hour"
     "  |de|Short Ton pro Stunde"
     "  |fr|Tonne courte par heure"
     "  |it|Tonnellata corta all'ora"
     "  |es|Tonelada corta por hora"},
    {1337, "STon/d",
     "Short ton per day"
     "  |de|Short Ton pro Tag"
     "  |fr|Tonne courte par jour"
     "  |it|Tonnellata corta al giorno"
     "  |es|Tonelada corta por d\xED" "a"},
    {1338, "LTon/s",
     "Long ton per second"
     "  |de|Long Ton pro Sekunde"
     "  |fr|Tonne longue par seconde"
     "  |it|Tonnellata lunga al secondo"
     "  |es|Tonelada larga por segundo"},
    {1339, "LTon/min",
     "Long ton per minute"
     "  |de|Long Ton pro Minute"
     "  |fr|Tonne longue par minute"
     "  |it|Tonnellata lunga al minuto"
     "  |es|Tonelada larga por minuto"},
    {1340, "LTon/h",
     "Long ton per hour"
     "  |de|Long Ton pro Stunde"
     "  |fr|Tonne longue par heure"
     "  |it|Tonnellata lunga all'ora"
     "  |es|Tonelada larga por hora"},
    {1341, "LTon/d",
     "Long ton per day"
     "  |de|Long Ton pro Tag"
     "  |fr|Tonne longue par jour"
     "  |it|Tonnellata lunga al giorno"
     "  |es|Tonelada larga por d\xED" "a"},
    {1342, "%",
     "Percent"
     "  |de|Prozent"
     "  |fr|Pour cent"
     "  |it|Percento"
     "  |es|Porcentaje"},
    {1343, "% sol/wt",
     "Percent solids per weight"
     "  |de|Prozent Feststoffe nach Gewicht"
     "  |fr|Pour cent de solides en poids"
     "  |it|Percento di solidi in peso"
     "  |es|Porcentaje de s\xF3lidos en peso"},
    {1344, "% sol/vol",
     "Percent solids per volume"
     "  |de|Prozent Feststoffe nach Volumen"
     "  |fr|Pour cent de solides en volume"
     "  |it|Percento di solidi in volume"
     "  |es|Porcentaje de s\xF3lidos en volumen"},
    {1345, "% stm qual",
     "Percent steam quality"
     "  |de|Prozent Dampfgehalt"
     "  |fr|Pour cent de titre de vapeur"
     "  |it|Percento di titolo del vapore"
     "  |es|Porcentaje de calidad del vapor"},
    {1346, "% plato",
     "Percent Plato"
     "  |de|Prozent Plato"
     "  |fr|Pour cent Plato"
     "  |it|Percento Plato"
     "  |es|Porcentaje Plato"},
    {1347, "m\xB3/s",
     "Cubic meter per second"
     "  |de|Kubikmeter pro Sekunde"
     "  |fr|M\xE8tre cube par seconde"
     "  |it|Metro cubo al secondo"
     "  |es|Metro c\xFA" "bico por segundo"},
    {1348, "m\xB3/min",
     "Cubic meter per minute"
     "  |de|Kubikmeter pro Minute"
     "  |fr|M\xE8tre cube par minute"
     "  |it|Metro cubo al minuto"
     "  |es|Metro c\xFA" "bico por minuto"},
    {1349, "m\xB3/h",
     "Cubic meter per hour"
     "  |de|Kubikmeter pro Stunde"
     "  |fr|M\xE8tre cube par heure"
     "  |it|Metro cubo all'ora"
     "  |es|Metro c\xFA" "bico por hora"},
    {1350, "m\xB3/d",
     "Cubic meter per day"
     "  |de|Kubikmeter pro Tag"
     "  |fr|M\xE8tre cube par jour"
     "  |it|Metro cubo al giorno"
     "  |es|Metro c\xFA" "bico por d\xED" "a"},
    {1351, "l/s",
     "Liter per second"
     "  |de|Liter pro Sekunde"
     "  |fr|Litre par seconde"
     "  |it|Litro al secondo"
     "  |es|Litro por segundo"},
    {1352, "l/min",
     "Liter per minute"
     "  |de|Liter pro Minute"
     "  |fr|Litre par minute"
     "  |it|Litro al minuto"
     "  |es|Litro por minuto"},
    {1353, "l/h",
     "Liter per hour"
     "  |de|Liter pro Stunde"
     "  |fr|Litre par heure"
     "  |it|Litro all'ora"
     "  |es|Litro por hora"},
    {1354, "l/d",
     "Liter per day"
     "  |de|Liter pro Tag"
     "  |fr|Litre par jour"
     "  |it|Litro al giorno"
     "  |es|Litro por d\xED" "a"},
    {1355, "Ml/d",
     "Megaliter per day"
     "  |de|Megaliter pro Tag"
     "  |fr|M\xE9galitre par jour"
     "  |it|Megalitro al giorno"
     "  |es|Megalitro por d\xED" "a"},
    {1356, "CFS",
     "Cubic feet per second"
     "  |de|Kubikfu\xDF pro Sekunde"
     "  |fr|Pied cube par seconde"
     "  |it|Piede cubo al secondo"
     "  |es|Pie c\xFA" "bico por segundo"},
    {1357, "CFM",
     "Cubic feet per minute"
     "  |de|Kubikfu\xDF pro Minute"
     "  |fr|Pied cube par minute"
     "  |it|Piede cubo al minuto"
     "  |es|Pie c\xFA" "bico por minuto"},
    {1358, "CFH",
     "Cubic feet per hour"
     "  |de|Kubikfu\xDF pro Stunde"
     "  |fr|Pied cube par heure"
     "  |it|Piede cubo all'ora"
     "  |es|Pie c\xFA" "bico por hora"},
    {1359, "ft\xB3/d",
     "Cubic feet per day"
     "  |de|Kubikfu\xDF pro Tag"
     "  |fr|Pied cube par jour"
     "  |it|Piede cubo al giorno"
     "  |es|Pie c\xFA" "bico por d\xED" "a"},
    {1360, "SCFM",
     "Standard cubic feet per minute"
     "  |de|Standardkubikfu\xDF pro Minute"
     "  |fr|Pied cube standard par minute"
     "  |it|Piede cubo standard al minuto"
     "  |es|Pie c\xFA" "bico est\xE1ndar por minuto"},
    {1361, "SCFH",
     "Standard cubic feet per hour"
     "  |de|Standardkubikfu\xDF pro Stunde"
     "  |fr|Pied cube standard par heure"
     "  |it|Piede cubo standard all'ora"
     "  |es|Pie c\xFA" "bico est\xE1ndar por hora"},
    {1362, "gal/s",
     "US gallon per second"
     "  |de|US-Gallone pro Sekunde"
     "  |fr|Gallon US par seconde"
     "  |it|Gallone USA al secondo"
     "  |es|Gal\xF3n US por segundo"},
    {1363, "GPM",
     "US gallon per minute"
     "  |de|US-Gallone pro Minute"
     "  |fr|Gallon US par minute"
     "  |it|Gallone USA al minuto"
     "  |es|Gal\xF3n US por minuto"},
    {1364, "gal/h",
     "US gallon per hour"
     "  |de|US-Gallone pro Stunde"
     "  |fr|Gallon US par heure"
     "  |it|Gallone USA all'ora"
     "  |es|Gal\xF3n US por hora"},
    {1365, "gal/d",
     "US gallon per day"
     "  |de|US-Gallone pro Tag"
     "  |fr|Gallon US par jour"
     "  |it|Gallone USA al giorno"
     "  |es|Gal\xF3n US por d\xED" "a"},
    {1366, "Mgal/d",
     "Mega US gallon per day"
     "  |de|Mega-US-Gallone pro Tag"
     "  |fr|M\xE9ga-gallon US par jour"
     "  |it|Mega-gallone USA al giorno"
     "  |es|Mega-gal\xF3n US por d\xED" "a"},
    {1367, "ImpGal/s",
     "Imperial gallon per second"
     "  |de|Imperial-Gallone pro Sekunde"
     "  |fr|Gallon imp\xE9rial par seconde"
     "  |it|Gallone imperiale al secondo"
     "  |es|Gal\xF3n imperial por segundo"},
    {1368, "ImpGal/min",
     "Imperial gallon per minute"
     "  |de|Imperial-Gallone pro Minute"
     "  |fr|Gallon imp\xE9rial par minute"
     "  |it|Gallone imperiale al minuto"
     "  |es|Gal\xF3n imperial por minuto"},
    {1369, "ImpGal/h",
     "Imperial gallon per hour"
     "  |de|Imperial-Gallone pro Stunde"
     "  |fr|Gallon imp\xE9rial par heure"
     "  |it|Gallone imperiale all'ora"
     "  |es|Gal\xF3n imperial por hora"},
    {1370, "ImpGal/d",
     "Imperial gallon per day"
     "  |de|Imperial-Gallone pro Tag"
     "  |fr|Gallon imp\xE9rial par jour"
     "  |it|Gallone imperiale al giorno"
     "  |es|Gal\xF3n imperial por d\xED" "a"},
    {1371, "bbl/s",
     "Barrel per second"
     "  |de|Barrel pro Sekunde"
     "  |fr|Baril par seconde"
     "  |it|Barile al secondo"
     "  |es|Barril por segundo"},
    {1372, "bbl/min",
     "Barrel per minute"
     "  |de|Barrel pro Minute"
     "  |fr|Baril par minute"
     "  |it|Barile al minuto"
     "  |es|Barril por minuto"},
    {1373, "bbl/h",
     "Barrel per hour"
     "  |de|Barrel pro Stunde"
     "  |fr|Baril par heure"
     "  |it|Barile all'ora"
     "  |es|Barril por hora"},
    {1374, "bbl/d",
     "Barrel per day"
     "  |de|Barrel pro Tag"
     "  |fr|Baril par jour"
     "  |it|Barile al giorno"
     "  |es|Barril por d\xED" "a"},
    {1375, "W/m\xB2",
     "Watt per square meter"
     "  |de|Watt pro Quadratmeter"
     "  |fr|Watt par m\xE8tre carr\xE9"
     "  |it|Watt per metro quadrato"
     "  |es|Vatio por metro cuadrado"},
    {1376, "mW/m\xB2",
     "Milliwatt per square meter"
     "  |de|Milliwatt pro Quadratmeter"
     "  |fr|Milliwatt par m\xE8tre carr\xE9"
     "  |it|Milliwatt per metro quadrato"
     "  |es|Milivatio por metro cuadrado"},
    {1377, "\xB5W/m\xB2",
     "Microwatt per square meter"
     "  |de|Mikrowatt pro Quadratmeter"
     "  |fr|Microwatt par m\xE8tre carr\xE9"
     "  |it|Microwatt per metro quadrato"
     "  |es|Microvatio por metro cuadrado"},
    {1378, "pW/m\xB2",
     "Picowatt per square meter"
     "  |de|Pikowatt pro Quadratmeter"
     "  |fr|Picowatt par m\xE8tre carr\xE9"
     "  |it|Picowatt per metro quadrato"
     "  |es|Picovatio por metro cuadrado"},
    {1379, "Pa-s/m\xB3",
     "Pascal second per cubic meter"
     "  |de|Pascalsekunde pro Kubikmeter"
     "  |fr|Pascal-seconde par m\xE8tre cube"
     "  |it|Pascal secondo per metro cubo"
     "  |es|Pascal segundo por metro c\xFA" "bico"},
    {1380, "N-s/m",
     "Newton second per meter"
     "  |de|Newtonsekunde pro Meter"
     "  |fr|Newton-seconde par m\xE8tre"
     "  |it|Newton secondo per metro"
     "  |es|Newton segundo por metro"},
    {1381, "Pa-s/m",
     "Pascal second per meter"
     "  |de|Pascalsekunde pro Meter"
     "  |fr|Pascal-seconde par m\xE8tre"
     "  |it|Pascal secondo per metro"
     "  |es|Pascal segundo por metro"},
    {1382, "B",
     "Bel"
     "  |de|Bel"
     "  |fr|Bel"
     "  |it|Bel"
     "  |es|Belio"},
    {1383, "dB",
     "Decibel"
     "  |de|Dezibel"
     "  |fr|D\xE9" "cibel"
     "  |it|Decibel"
     "  |es|Decibelio"},
    {1384, "mol",
     "Mole; SI"
     "  |de|Mol; SI"
     "  |fr|Mole; SI"
     "  |it|Mole; SI"
     "  |es|Mol; SI"},
    {1385, "kmol",
     "Kilomole"
     "  |de|Kilomol"
     "  |fr|Kilomole"
     "  |it|Chilomole"
     "  |es|Kilomol"},
    {1386, "mmol",
     "Millimole"
     "  |de|Millimol"
     "  |fr|Millimole"
     "  |it|Millimole"
     "  |es|Milimol"},
    {1387, "\xB5mol",
     "Micromole"
     "  |de|Mikromol"
     "  |fr|Micromole"
     "  |it|Micromole"
     "  |es|Micromol"},
    {1388, "kg/mol",
     "Kilogram per mole"
     "  |de|Kilogramm pro Mol"
     "  |fr|Kilogramme par mole"
     "  |it|Chilogrammo per mole"
     "  |es|Kilogramo por mol"},
    {1389, "g/mol",
     "Gram per mole"
     "  |de|Gramm pro Mol"
     "  |fr|Gramme par mole"
     "  |it|Grammo per mole"
     "  |es|Gramo por mol"},
    {1390, "m\xB3/mol",
     "Cubic meter per mole"
     "  |de|Kubikmeter pro Mol"
     "  |fr|M\xE8tre cube par mole"
     "  |it|Metro cubo per mole"
     "  |es|Metro c\xFA" "bico por mol"},
    {1391, "dm\xB3/mol",
     "Cubic decimeter per mole"
     "  |de|Kubikdezimeter pro Mol"
     "  |fr|D\xE9" "cim\xE8tre cube par mole"
     "  |it|Decimetro cubo per mole"
     "  |es|Dec\xEDmetro c\xFA" "bico por mol"},
    {1392, "cm\xB3/mol",
     "Cubic centimeter per mole"
     "  |de|Kubikzentimeter pro Mol"
     "  |fr|Centim\xE8tre cube par mole"
     "  |it|Centimetro cubo per mole"
     "  |es|Cent\xEDmetro c\xFA" "bico por mol"},
    {1393, "L/mol",
     "Liter per mole"
     "  |de|Liter pro Mol"
     "  |fr|Litre par mole"
     "  |it|Litro per mole"
     "  |es|Litro por mol"},
    {1394, "J/mol",
     "Joule per mole"
     "  |de|Joule pro Mol"
     "  |fr|Joule par mole"
     "  |it|Joule per mole"
     "  |es|Julio por mol"},
    {1395, "kJ/mol",
     "Kilojoule per mole"
     "  |de|Kilojoule pro Mol"
     "  |fr|Kilojoule par mole"
     "  |it|Chilojoule per mole"
     "  |es|Kilojulio por mol"},
    {1396, "J/(mol-K)",
     "Joule per mole kelvin"
     "  |de|Joule pro Mol Kelvin"
     "  |fr|Joule par mole-kelvin"
     "  |it|Joule per mole kelvin"
     "  |es|Julio por mol kelvin"},
    {1397, "mol/m\xB3",
     "Mole per cubic meter"
     "  |de|Mol pro Kubikmeter"
     "  |fr|Mole par m\xE8tre cube"
     "  |it|Mole per metro cubo"
     "  |es|Mol por metro c\xFA" "bico"},
    {1398, "mol/dm\xB3",
     "Mole per cubic decimeter"
     "  |de|Mol pro Kubikdezimeter"
     "  |fr|Mole par d\xE9" "cim\xE8tre cube"
     "  |it|Mole per decimetro cubo"
     "  |es|Mol por dec\xEDmetro c\xFA" "bico"},
    {1399, "mol/l",
     "Mole per liter"
     "  |de|Mol pro Liter"
     "  |fr|Mole par litre"
     "  |it|Mole per litro"
     "  |es|Mol por litro"},
    {1400, "mol/kg",
     "Mole per kilogram"
     "  |de|Mol pro Kilogramm"
     "  |fr|Mole par kilogramme"
     "  |it|Mole per chilogrammo"
     "  |es|Mol por kilogramo"},
    {1401, "mmol/kg",
     "Millimole per kilogram"
     "  |de|Millimol pro Kilogramm"
     "  |fr|Millimole par kilogramme"
     "  |it|Millimole per chilogrammo"
     "  |es|Milimol por kilogramo"},
    {1402, "Bq",
     "Becquerel; 1 Bq = 1-s-1"
     "  |fr|Becquerel; 1 Bq = 1-s-1"
     "  |it|Becquerel; 1 Bq = 1-s-1"
     "  |es|Becquerel; 1 Bq = 1-s-1"},
    {1403, "MBq",
     "Megabecquerel"
     "  |fr|M\xE9gabecquerel"
     "  |it|Megabecquerel"
     "  |es|Megabecquerel"},
    {1404, "kBq",
     "Kilobequerel"
     "  |de|Kilobecquerel"
     "  |fr|Kilobecquerel"
     "  |it|Chilobecquerel"
     "  |es|Kilobecquerel"},
    {1405, "Bq/kg",
     "Becquerel per kilogram"
     "  |de|Becquerel pro Kilogramm"
     "  |fr|Becquerel par kilogramme"
     "  |it|Becquerel per chilogrammo"
     "  |es|Becquerel por kilogramo"},
    {1406, "kBq/kg",
     "Kilobecquerel per kilogram"
     "  |de|Kilobecquerel pro Kilogramm"
     "  |fr|Kilobecquerel par kilogramme"
     "  |it|Chilobecquerel per chilogrammo"
     "  |es|Kilobecquerel por kilogramo"},
    {1407, "MBq/kg",
     "Megabecquerel per kilogram"
     "  |de|Megabecquerel pro Kilogramm"
     "  |fr|M\xE9gabecquerel par kilogramme"
     "  |it|Megabecquerel per chilogrammo"
     "  |es|Megabecquerel por kilogramo"},
    {1408, "Gy",
     "Gray"
     "  |fr|Gray"
     "  |it|Gray"
     "  |es|Gray"},
    {1409, "mGy",
     "Milligray"
     "  |de|Milligray"
     "  |fr|Milligray"
     "  |it|Milligray"
     "  |es|Miligray"},
    {1410, "rad",
     "Rad; 1 rad = 10-\xB2 Gy"
     "  |fr|Rad; 1 rad = 10-\xB2 Gy"
     "  |it|Rad; 1 rad = 10-\xB2 Gy"
     "  |es|Rad; 1 rad = 10-\xB2 Gy"},
    {1411, "Sv",
     "Sievert"
     "  |fr|Sievert"
     "  |it|Sievert"
     "  |es|Sievert"},
    {1412, "mSv",
     "Millisievert"
     "  |fr|Millisievert"
     "  |it|Millisievert"
     "  |es|Milisievert"},
    {1413, "rem",
     "Rem"
     "  |fr|Rem"
     "  |it|Rem"
     "  |es|Rem"},
    {1414, "C/kg",
     "Coulomb per kilogram"
     "  |de|Coulomb pro Kilogramm"
     "  |fr|Coulomb par kilogramme"
     "  |it|Coulomb per chilogrammo"
     "  |es|Culombio por kilogramo"},
    {1415, "mC/kg",
     "Millicoulomb per kilogram"
     "  |de|Millicoulomb pro Kilogramm"
     "  |fr|Millicoulomb par kilogramme"
     "  |it|Millicoulomb per chilogrammo"
     "  |es|Miliculombio por kilogramo"},
    {1416, "R",
     "R\xF6ntgen; 1 R = 2.58 x 10-4 C/kg"
     "  |fr|R\xF6ntgen; 1 R = 2.58 x 10-4 C/kg"
     "  |it|R\xF6ntgen; 1 R = 2.58 x 10-4 C/kg"
     "  |es|R\xF6ntgen; 1 R = 2.58 x 10-4 C/kg"},
    {1417, "1/J-m\xB3", ""},
    {1418, "e/V-m\xB3", ""},
    {1419, "m\xB3/C",
     "Cubic meter per coulomb"
     "  |de|Kubikmeter pro Coulomb"
     "  |fr|M\xE8tre cube par coulomb"
     "  |it|Metro cubo per coulomb"
     "  |es|Metro c\xFA" "bico por culombio"},
    {1420, "V/K",
     "Volt per kelvin"
     "  |de|Volt pro Kelvin"
     "  |fr|Volt par kelvin"
     "  |it|Volt per kelvin"
     "  |es|Voltio por kelvin"},
    {1421, "mV/K",
     "Millivolt per kelvin"
     "  |de|Millivolt pro Kelvin"
     "  |fr|Millivolt par kelvin"
     "  |it|Millivolt per kelvin"
     "  |es|Milivoltio por kelvin"},
    {1422, "pH",
     "PH-Value"
     "  |de|pH-Wert"
     "  |fr|Valeur pH"
     "  |it|Valore pH"
     "  |es|Valor pH"},
    {1423, "ppm",
     "Parts per million"
     "  |fr|Parties par million"
     "  |it|Parti per milione"
     "  |es|Partes por mill\xF3n"},
    {1424, "ppb",
     "Parts per billion"
     "  |fr|Parties par milliard"
     "  |it|Parti per miliardo"
     "  |es|Partes por mil millones"},
    {1425, "ppt",
     "Parts per thousand"
     "  |fr|Parties par millier"
     "  |it|Parti per mille"
     "  |es|Partes por mil"},
    {1426, "degBrix",
     "Degrees Brix"
     "  |de|Grad Brix"
     "  |fr|Degr\xE9s Brix"
     "  |it|Gradi Brix"
     "  |es|Grados Brix"},
    {1427, "degBall",
     "Degrees Balling"
     "  |de|Grad Balling"
     "  |fr|Degr\xE9s Balling"
     "  |it|Gradi Balling"
     "  |es|Grados Balling"},
    {1428, "proof/vol",
     "Proof per volume"
     "  |de|Proof pro Volumen"
     "  |fr|Proof par volume"
     "  |it|Proof per volume"
     "  |es|Proof por volumen"},
    {1429, "proof/mass",
     "Proof per mass"
     "  |de|Proof pro Masse"
     "  |fr|Proof par masse"
     "  |it|Proof per massa"
     "  |es|Proof por masa"},
    {1430, "lb/ImpGal",
     "Pound per imperial gallon"
     "  |de|Pfund pro Imperial-Gallone"
     "  |fr|Livre par gallon imp\xE9rial"
     "  |it|Libbra per gallone imperiale"
     "  |es|Libra por gal\xF3n imperial"},
    {1431, "kcal/s",
     "Kilocalorie per second"
     "  |de|Kilokalorie pro Sekunde"
     "  |fr|Kilocalorie par seconde"
     "  |it|Chilocaloria al secondo"
     "  |es|Kilocalor\xED" "a por segundo"},
    {1432, "kcal/min",
     "Kilocalorie per minute"
     "  |de|Kilokalorie pro Minute"
     "  |fr|Kilocalorie par minute"
     "  |it|Chilocaloria al minuto"
     "  |es|Kilocalor\xED" "a por minuto"},
    {1433, "kcal/h",
     "Kilocalorie per hour"
     "  |de|Kilokalorie pro Stunde"
     "  |fr|Kilocalorie par heure"
     "  |it|Chilocaloria all'ora"
     "  |es|Kilocalor\xED" "a por hora"},
    {1434, "kcal/d",
     "Kilocalorie per day"
     "  |de|Kilokalorie pro Tag"
     "  |fr|Kilocalorie par jour"
     "  |it|Chilocaloria al giorno"
     "  |es|Kilocalor\xED" "a por d\xED" "a"},
    {1435, "Mcal/s",
     "Megacalorie per second"
     "  |de|Megakalorie pro Sekunde"
     "  |fr|M\xE9gacalorie par seconde"
     "  |it|Megacaloria al secondo"
     "  |es|Megacalor\xED" "a por segundo"},
    {1436, "Mcal/min",
     "Megacalorie per minute"
     "  |de|Megakalorie pro Minute"
     "  |fr|M\xE9gacalorie par minute"
     "  |it|Megacaloria al minuto"
     "  |es|Megacalor\xED" "a por minuto"},
    {1437, "Mcal/d",
     "Megacalorie per day"
     "  |de|Megakalorie pro Tag"
     "  |fr|M\xE9gacalorie par jour"
     "  |it|Megacaloria al giorno"
     "  |es|Megacalor\xED" "a por d\xED" "a"},
    {1438, "kJ/s",
     "Kilojoule per second"
     "  |de|Kilojoule pro Sekunde"
     "  |fr|Kilojoule par seconde"
     "  |it|Chilojoule al secondo"
     "  |es|Kilojulio por segundo"},
    {1439, "kJ/min",
     "Kilojoule per minute"
     "  |de|Kilojoule pro Minute"
     "  |fr|Kilojoule par minute"
     "  |it|Chilojoule al minuto"
     "  |es|Kilojulio por minuto"},
    {1440, "kJ/h",
     "Kilojoule per hour"
     "  |de|Kilojoule pro Stunde"
     "  |fr|Kilojoule par heure"
     "  |it|Chilojoule all'ora"
     "  |es|Kilojulio por hora"},
    {1441, "kJ/d",
     "Kilojoule per day"
     "  |de|Kilojoule pro Tag"
     "  |fr|Kilojoule par jour"
     "  |it|Chilojoule al giorno"
     "  |es|Kilojulio por d\xED" "a"},
    {1442, "MJ/s",
     "Megajoule per second"
     "  |de|Megajoule pro Sekunde"
     "  |fr|M\xE9gajoule par seconde"
     "  |it|Megajoule al secondo"
     "  |es|Megajulio por segundo"},
    {1443, "MJ/min",
     "Megajoule per minute"
     "  |de|Megajoule pro Minute"
     "  |fr|M\xE9gajoule par minute"
     "  |it|Megajoule al minuto"
     "  |es|Megajulio por minuto"},
    {1444, "MJ/d",
     "Megajoule per day"
     "  |de|Megajoule pro Tag"
     "  |fr|M\xE9gajoule par jour"
     "  |it|Megajoule al giorno"
     "  |es|Megajulio por d\xED" "a"},
    {1445, "Btu/s",
     "British thermal unit per second"
     "  |de|British Thermal Unit pro Sekunde"
     "  |fr|Unit\xE9 thermique britannique par seconde"
     "  |it|Unit\xE0 termica britannica al secondo"
     "  |es|Unidad t\xE9rmica brit\xE1nica por segundo"},
    {1446, "Btu/min",
     "British thermal unit per minute"
     "  |de|British Thermal Unit pro Minute"
     "  |fr|Unit\xE9 thermique britannique par minute"
     "  |it|Unit\xE0 termica britannica al minuto"
     "  |es|Unidad t\xE9rmica brit\xE1nica por minuto"},
    {1447, "Btu/day",
     "British thermal unit per day"
     "  |de|British Thermal Unit pro Tag"
     "  |fr|Unit\xE9 thermique britannique par jour"
     "  |it|Unit\xE0 termica britannica al giorno"
     "  |es|Unidad t\xE9rmica brit\xE1nica por d\xED" "a"},
    {1448, "\xB5gal/s",
     "Micro US gallon per second"
     "  |de|Mikro-US-Gallone pro Sekunde"
     "  |fr|Micro-gallon US par seconde"
     "  |it|Micro-gallone USA al secondo"
     "  |es|Micro-gal\xF3n US por segundo"},
    {1449, "mgal/s",
     "Milli US gallon per second"
     "  |de|Milli-US-Gallone pro Sekunde"
     "  |fr|Milli-gallon US par seconde"
     "  |it|Milli-gallone USA al secondo"
     "  |es|Mili-gal\xF3n US por segundo"},
    {1450, "kgal/s",
     "Kilo US gallon per second"
     "  |de|Kilo-US-Gallone pro Sekunde"
     "  |fr|Kilo-gallon US par seconde"
     "  |it|Chilo-gallone USA al secondo"
     "  |es|Kilo-gal\xF3n US por segundo"},
    {1451, "Mgal/s",
     "Mega US gallon per second"
     "  |de|Mega-US-Gallone pro Sekunde"
     "  |fr|M\xE9ga-gallon US par seconde"
     "  |it|Mega-gallone USA al secondo"
     "  |es|Mega-gal\xF3n US por segundo"},
    {1452, "\xB5gal/min",
     "Micro US gallon per minute"
     "  |de|Mikro-US-Gallone pro Minute"
     "  |fr|Micro-gallon US par minute"
     "  |it|Micro-gallone USA al minuto"
     "  |es|Micro-gal\xF3n US por minuto"},
    {1453, "mgal/min",
     "Milli US gallon per second"
     "  |de|Milli-US-Gallone pro Sekunde"
     "  |fr|Milli-gallon US par seconde"
     "  |it|Milli-gallone USA al secondo"
     "  |es|Mili-gal\xF3n US por segundo"},
    {1454, "kgal/min",
     "Kilo US gallon per minute"
     "  |de|Kilo-US-Gallone pro Minute"
     "  |fr|Kilo-gallon US par minute"
     "  |it|Chilo-gallone USA al minuto"
     "  |es|Kilo-gal\xF3n US por minuto"},
    {1455, "Mgal/min",
     "Mega US gallon per minute"
     "  |de|Mega-US-Gallone pro Minute"
     "  |fr|M\xE9ga-gallon US par minute"
     "  |it|Mega-gallone USA al minuto"
     "  |es|Mega-gal\xF3n US por minuto"},
    {1456, "\xB5gal/h",
     "Micro US gallon per hour"
     "  |de|Mikro-US-Gallone pro Stunde"
     "  |fr|Micro-gallon US par heure"
     "  |it|Micro-gallone USA all'ora"
     "  |es|Micro-gal\xF3n US por hora"},
    {1457, "mgal/h",
     "Milli US gallon per hour"
     "  |de|Milli-US-Gallone pro Stunde"
     "  |fr|Milli-gallon US par heure"
     "  |it|Milli-gallone USA all'ora"
     "  |es|Mili-gal\xF3n US por hora"},
    {1458, "kgal/h",
     "Kilo US gallon per hour"
     "  |de|Kilo-US-Gallone pro Stunde"
     "  |fr|Kilo-gallon US par heure"
     "  |it|Chilo-gallone USA all'ora"
     "  |es|Kilo-gal\xF3n US por hora"},
    {1459, "Mgal/h",
     "Mega US gallon per hour"
     "  |de|Mega-US-Gallone pro Stunde"
     "  |fr|M\xE9ga-gallon US par heure"
     "  |it|Mega-gallone USA all'ora"
     "  |es|Mega-gal\xF3n US por hora"},
    {1460, "\xB5gal/d",
     "Micro US gallon per day"
     "  |de|Mikro-US-Gallone pro Tag"
     "  |fr|Micro-gallon US par jour"
     "  |it|Micro-gallone USA al giorno"
     "  |es|Micro-gal\xF3n US por d\xED" "a"},
    {1461, "mgal/d",
     "Milli US gallon per day"
     "  |de|Milli-US-Gallone pro Tag"
     "  |fr|Milli-gallon US par jour"
     "  |it|Milli-gallone USA al giorno"
     "  |es|Mili-gal\xF3n US por d\xED" "a"},
    {1462, "kgal/d",
     "Kilo US gallon per day"
     "  |de|Kilo-US-Gallone pro Tag"
     "  |fr|Kilo-gallon US par jour"
     "  |it|Chilo-gallone USA al giorno"
     "  |es|Kilo-gal\xF3n US por d\xED" "a"},
    {1463, "\xB5ImpGal/s",
     "Micro imperial gallon per second"
     "  |de|Mikro-Imperial-Gallone pro Sekunde"
     "  |fr|Micro-gallon imp\xE9rial par seconde"
     "  |it|Micro-gallone imperiale al secondo"
     "  |es|Micro-gal\xF3n imperial por segundo"},
    {1464, "mImpGal/s",
     "Milli imperial gallon per second"
     "  |fr|Milli-gallon imp\xE9rial par seconde"
     "  |it|Milli-gallone imperiale al secondo"
     "  |es|Mili-gal\xF3n imperial por segundo"},
    {1465,
     "KImpGal/s"
     "  |fr|kImpGal/s"
     "  |it|kImpGal/s"
     "  |es|KImpGal/s",
     "Kilo imperial gallon per second"
     "  |fr|Kilo-gallon imp\xE9rial par seconde"
     "  |it|Chilo-gallone imperiale al secondo"
     "  |es|Kilo-gal\xF3n imperial por segundo"},
    {1466, "MImpGal/s",
     "Mega imperial gallon per second"
     "  |fr|M\xE9ga-gallon imp\xE9rial par seconde"
     "  |it|Mega-gallone imperiale al secondo"
     "  |es|Mega-gal\xF3n imperial por segundo"},
    {1467, "\xB5ImpGal/min",
     "Micro imperial gallon per minute"
     "  |fr|Micro-gallon imp\xE9rial par minute"
     "  |it|Micro-gallone imperiale al minuto"
     "  |es|Micro-gal\xF3n imperial por minuto"},
    {1468, "mImpGal/min",
     "Milli imperial gallon per minute"
     "  |fr|Milli-gallon imp\xE9rial par minute"
     "  |it|Milli-gallone imperiale al minuto"
     "  |es|Mili-gal\xF3n imperial por minuto"},
    {1469, "kImpGal/min",
     "Kilo imperial gallon per minute"
     "  |fr|Kilo-gallon imp\xE9rial par minute"
     "  |it|Chilo-gallone imperiale al minuto"
     "  |es|Kilo-gal\xF3n imperial por minuto"},
    {1470, "MImpGal/min",
     "Mega imperial gallon per minute"
     "  |fr|M\xE9ga-gallon imp\xE9rial par minute"
     "  |it|Mega-gallone imperiale al minuto"
     "  |es|Mega-gal\xF3n imperial por minuto"},
    {1471, "\xB5ImpGal/h",
     "Micro imperial gallon per hour"
     "  |de|Mikro-Imperial-Gallone pro Stunde"
     "  |fr|Micro-gallon imp\xE9rial par heure"
     "  |it|Micro-gallone imperiale all'ora"
     "  |es|Micro-gal\xF3n imperial por hora"},
    {1472, "mImpGal/h",
     "Milli imperial gallon per hour"
     "  |de|Milli-Imperial-Gallone pro Stunde"
     "  |fr|Milli-gallon imp\xE9rial par heure"
     "  |it|Milli-gallone imperiale all'ora"
     "  |es|Mili-gal\xF3n imperial por hora"},
    {1473, "kImpGal/h",
     "Kilo imperial gallon per hour"
     "  |fr|Kilo-gallon imp\xE9rial par heure"
     "  |it|Chilo-gallone imperiale all'ora"
     "  |es|Kilo-gal\xF3n imperial por hora"},
    {1474, "MImpGal/h",
     "Mega imperial gallon per hour"
     "  |fr|M\xE9ga-gallon imp\xE9rial par heure"
     "  |it|Mega-gallone imperiale all'ora"
     "  |es|Mega-gal\xF3n imperial por hora"},
    {1475, "\xB5ImpGal/d",
     "Micro imperial gallon per day"
     "  |fr|Micro-gallon imp\xE9rial par jour"
     "  |it|Micro-gallone imperiale al giorno"
     "  |es|Micro-gal\xF3n imperial por d\xED" "a"},
    {1476, "mImpGal/d",
     "Milli imperial gallon per day"
     "  |de|Milli-Imperial-Gallone pro Tag"
     "  |fr|Milli-gallon imp\xE9rial par jour"
     "  |it|Milli-gallone imperiale al giorno"
     "  |es|Mili-gal\xF3n imperial por d\xED" "a"},
    {1477, "kImpGal/d",
     "Kilo imperial gallon per day"
     "  |de|Kilo-Imperial-Gallone pro Tag"
     "  |fr|Kilo-gallon imp\xE9rial par jour"
     "  |it|Chilo-gallone imperiale al giorno"
     "  |es|Kilo-gal\xF3n imperial por d\xED" "a"},
    {1478, "MImpGal/d",
     "Mega imperial gallon per day"
     "  |fr|M\xE9ga-gallon imp\xE9rial par jour"
     "  |it|Mega-gallone imperiale al giorno"
     "  |es|Mega-gal\xF3n imperial por d\xED" "a"},
    {1479, "\xB5" "bbl/s",
     "Micro barrel per second"
     "  |de|Mikro-Barrel pro Sekunde"
     "  |fr|Micro-baril par seconde"
     "  |it|Micro-barile al secondo"
     "  |es|Micro-barril por segundo"},
    {1480, "mbbl/s",
     "Milli barrel per second"
     "  |de|Milli-Barrel pro Sekunde"
     "  |fr|Milli-baril par seconde"
     "  |it|Milli-barile al secondo"
     "  |es|Mili-barril por segundo"},
    {1481, "kbbl/s",
     "Kilo barrel per second"
     "  |de|Kilo-Barrel pro Sekunde"
     "  |fr|Kilo-baril par seconde"
     "  |it|Chilo-barile al secondo"
     "  |es|Kilo-barril por segundo"},
    {1482, "Mbbl/s",
     "Mega barrel per second"
     "  |de|Mega-Barrel pro Sekunde"
     "  |fr|M\xE9ga-baril par seconde"
     "  |it|Mega-barile al secondo"
     "  |es|Mega-barril por segundo"},
    {1483, "\xB5" "bbl/min",
     "Micro barrel per minute"
     "  |de|Mikro-Barrel pro Minute"
     "  |fr|Micro-baril par minute"
     "  |it|Micro-barile al minuto"
     "  |es|Micro-barril por minuto"},
    {1484, "mbbl/min",
     "Milli barrel per minute"
     "  |de|Milli-Barrel pro Minute"
     "  |fr|Milli-baril par minute"
     "  |it|Milli-barile al minuto"
     "  |es|Mili-barril por minuto"},
    {1485, "kbbl/min",
     "Kilo barrel per minute"
     "  |de|Kilo-Barrel pro Minute"
     "  |fr|Kilo-baril par minute"
     "  |it|Chilo-barile al minuto"
     "  |es|Kilo-barril por minuto"},
    {1486, "Mbbl/min",
     "Mega barrel per minute"
     "  |de|Mega-Barrel pro Minute"
     "  |fr|M\xE9ga-baril par minute"
     "  |it|Mega-barile al minuto"
     "  |es|Mega-barril por minuto"},
    {1487, "\xB5" "bbl/h",
     "Micro barrel per hour"
     "  |de|Mikro-Barrel pro Stunde"
     "  |fr|Micro-baril par heure"
     "  |it|Micro-barile all'ora"
     "  |es|Micro-barril por hora"},
    {1488, "mbbl/h",
     "Milli barrel per hour"
     "  |de|Milli-Barrel pro Stunde"
     "  |fr|Milli-baril par heure"
     "  |it|Milli-barile all'ora"
     "  |es|Mili-barril por hora"},
    {1489, "kbbl/h",
     "Kilo barrel per hour"
     "  |de|Kilo-Barrel pro Stunde"
     "  |fr|Kilo-baril par heure"
     "  |it|Chilo-barile all'ora"
     "  |es|Kilo-barril por hora"},
    {1490, "Mbbl/h",
     "Mega barrel per hour"
     "  |de|Mega-Barrel pro Stunde"
     "  |fr|M\xE9ga-baril par heure"
     "  |it|Mega-barile all'ora"
     "  |es|Mega-barril por hora"},
    {1491, "\xB5" "bbl/d",
     "Micro barrel per day"
     "  |de|Mikro-Barrel pro Tag"
     "  |fr|Micro-baril par jour"
     "  |it|Micro-barile al giorno"
     "  |es|Micro-barril por d\xED" "a"},
    {1492, "mbbl/d",
     "Milli barrel per day"
     "  |de|Milli-Barrel pro Tag"
     "  |fr|Milli-baril par jour"
     "  |it|Milli-barile al giorno"
     "  |es|Mili-barril por d\xED" "a"},
    {1493, "kbbl/d",
     "Kilo barrel per day"
     "  |de|Kilo-Barrel pro Tag"
     "  |fr|Kilo-baril par jour"
     "  |it|Chilo-barile al giorno"
     "  |es|Kilo-barril por d\xED" "a"},
    {1494, "Mbbl/d",
     "Mega barrel per day"
     "  |de|Mega-Barrel pro Tag"
     "  |fr|M\xE9ga-baril par jour"
     "  |it|Mega-barile al giorno"
     "  |es|Mega-barril por d\xED" "a"},
    {1495, "\xB5m\xB3/s",
     "Micro cubic meter per second"
     "  |de|Mikro-Kubikmeter pro Sekunde"
     "  |fr|Micro-m\xE8tre cube par seconde"
     "  |it|Micro-metro cubo al secondo"
     "  |es|Micro-metro c\xFA" "bico por segundo"},
    {1496, "mm\xB3/s",
     "Milli cubic meter per second"
     "  |de|Milli-Kubikmeter pro Sekunde"
     "  |fr|Milli-m\xE8tre cube par seconde"
     "  |it|Milli-metro cubo al secondo"
     "  |es|Mili-metro c\xFA" "bico por segundo"},
    {1497, "km\xB3/s",
     "Kilo cubic meter per second"
     "  |de|Kilo-Kubikmeter pro Sekunde"
     "  |fr|Kilo-m\xE8tre cube par seconde"
     "  |it|Chilo-metro cubo al secondo"
     "  |es|Kilo-metro c\xFA" "bico por segundo"},
    {1498, "Mm\xB3/s",
     "Mega cubic meter per second"
     "  |de|Mega-Kubikmeter pro Sekunde"
     "  |fr|M\xE9ga-m\xE8tre cube par seconde"
     "  |it|Mega-metro cubo al secondo"
     "  |es|Mega-metro c\xFA" "bico por segundo"},
    {1499, "\xB5m\xB3/min ",
     "Micro cubic meter per minute"
     "  |de|Mikro-Kubikmeter pro Minute"
     "  |fr|Micro-m\xE8tre cube par minute"
     "  |it|Micro-metro cubo al minuto"
     "  |es|Micro-metro c\xFA" "bico por minuto"},
    {1500, "mm\xB3/min",
     "Milli cubic meter per minute"
     "  |de|Milli-Kubikmeter pro Minute"
     "  |fr|Milli-m\xE8tre cube par minute"
     "  |it|Milli-metro cubo al minuto"
     "  |es|Mili-metro c\xFA" "bico por minuto"},
    {1501, "km\xB3/min",
     "Kilo cubic meter per minute"
     "  |de|Kilo-Kubikmeter pro Minute"
     "  |fr|Kilo-m\xE8tre cube par minute"
     "  |it|Chilo-metro cubo al minuto"
     "  |es|Kilo-metro c\xFA" "bico por minuto"},
    {1502, "Mm\xB3/min",
     "Mega cubic meter per minute"
     "  |de|Mega-Kubikmeter pro Minute"
     "  |fr|M\xE9ga-m\xE8tre cube par minute"
     "  |it|Mega-metro cubo al minuto"
     "  |es|Mega-metro c\xFA" "bico por minuto"},
    {1503, "\xB5m\xB3/h",
     "Micro cubic meter per hour"
     "  |de|Mikro-Kubikmeter pro Stunde"
     "  |fr|Micro-m\xE8tre cube par heure"
     "  |it|Micro-metro cubo all'ora"
     "  |es|Micro-metro c\xFA" "bico por hora"},
    {1504, "mm\xB3/h",
     "Milli cubic meter per hour"
     "  |de|Milli-Kubikmeter pro Stunde"
     "  |fr|Milli-m\xE8tre cube par heure"
     "  |it|Milli-metro cubo all'ora"
     "  |es|Mili-metro c\xFA" "bico por hora"},
    {1505, "km\xB3/h",
     "Kilo cubic meter per hour"
     "  |de|Kilo-Kubikmeter pro Stunde"
     "  |fr|Kilo-m\xE8tre cube par heure"
     "  |it|Chilo-metro cubo all'ora"
     "  |es|Kilo-metro c\xFA" "bico por hora"},
    {1506, "Mm\xB3/h",
     "Mega cubic meter per hour"
     "  |de|Mega-Kubikmeter pro Stunde"
     "  |fr|M\xE9ga-m\xE8tre cube par heure"
     "  |it|Mega-metro cubo all'ora"
     "  |es|Mega-metro c\xFA" "bico por hora"},
    {1507, "\xB5m\xB3/d",
     "Micro cubic meter per day"
     "  |de|Mikro-Kubikmeter pro Tag"
     "  |fr|Micro-m\xE8tre cube par jour"
     "  |it|Micro-metro cubo al giorno"
     "  |es|Micro-metro c\xFA" "bico por d\xED" "a"},
    {1508, "mm\xB3/d",
     "Milli cubic meter per day"
     "  |de|Milli-Kubikmeter pro Tag"
     "  |fr|Milli-m\xE8tre cube par jour"
     "  |it|Milli-metro cubo al giorno"
     "  |es|Mili-metro c\xFA" "bico por d\xED" "a"},
    {1509, "km\xB3/d",
     "Kilo cubic meter per day"
     "  |de|Kilo-Kubikmeter pro Tag"
     "  |fr|Kilo-m\xE8tre cube par jour"
     "  |it|Chilo-metro cubo al giorno"
     "  |es|Kilo-metro c\xFA" "bico por d\xED" "a"},
    {1510, "Mm\xB3/d",
     "Mega cubic meter per day"
     "  |de|Mega-Kubikmeter pro Tag"
     "  |fr|M\xE9ga-m\xE8tre cube par jour"
     "  |it|Mega-metro cubo al giorno"
     "  |es|Mega-metro c\xFA" "bico por d\xED" "a"},
    {1511, "cm\xB3/s",
     "Cubic centimeter per second"
     "  |de|Kubikzentimeter pro Sekunde"
     "  |fr|Centim\xE8tre cube par seconde"
     "  |it|Centimetro cubo al secondo"
     "  |es|Cent\xEDmetro c\xFA" "bico por segundo"},
    {1512, "cm\xB3/min",
     "Cubic centimeter per minute"
     "  |de|Kubikzentimeter pro Minute"
     "  |fr|Centim\xE8tre cube par minute"
     "  |it|Centimetro cubo al minuto"
     "  |es|Cent\xEDmetro c\xFA" "bico por minuto"},
    {1513, "cm\xB3/h",
     "Cubic centimeter per hour"
     "  |de|Kubikzentimeter pro Stunde"
     "  |fr|Centim\xE8tre cube par heure"
     "  |it|Centimetro cubo all'ora"
     "  |es|Cent\xEDmetro c\xFA" "bico por hora"},
    {1514, "cm\xB3/d",
     "Cubic centimeter per day"
     "  |de|Kubikzentimeter pro Tag"
     "  |fr|Centim\xE8tre cube par jour"
     "  |it|Centimetro cubo al giorno"
     "  |es|Cent\xEDmetro c\xFA" "bico por d\xED" "a"},
    {1515, "kcal/kg",
     "Kilocalorie per kilogram"
     "  |de|Kilokalorie pro Kilogramm"
     "  |fr|Kilocalorie par kilogramme"
     "  |it|Chilocaloria per chilogrammo"
     "  |es|Kilocalor\xED" "a por kilogramo"},
    {1516, "Btu/lb",
     "British thermal unit per pound"
     "  |de|British Thermal Unit pro Pfund"
     "  |fr|Unit\xE9 thermique britannique par livre"
     "  |it|Unit\xE0 termica britannica per libbra"
     "  |es|Unidad t\xE9rmica brit\xE1nica por libra"},
    {1517, "kl",
     "Kiloliter"
     "  |de|Kiloliter"
     "  |fr|Kilolitre"
     "  |it|Chilolitro"
     "  |es|Kilolitro"},
    {1518, "kl/min",
     "Kiloliter per minute"
     "  |de|Kiloliter pro Minute"
     "  |fr|Kilolitre par minute"
     "  |it|Chilolitro al minuto"
     "  |es|Kilolitro por minuto"},
    {1519, "kl/h",
     "Kiloliter per hour"
     "  |de|Kiloliter pro Stunde"
     "  |fr|Kilolitre par heure"
     "  |it|Chilolitro all'ora"
     "  |es|Kilolitro por hora"},
    {1520, "kl/d",
     "Kiloliter per day"
     "  |de|Kiloliter pro Tag"
     "  |fr|Kilolitre par jour"
     "  |it|Chilolitro al giorno"
     "  |es|Kilolitro por d\xED" "a"},
    {1521, "mH2O", ""},
    {1522, "lb/ft\xB2", ""},
    {1523, "kgf/cm\xB2", ""},
    {1524, "Nm\xB3/h", ""},
    {1525, "dm", ""},
    {1551, "S/cm",
     "Siemens per centimeter"
     "  |de|Siemens pro Zentimeter"
     "  |fr|Siemens par centim\xE8tre"
     "  |it|Siemens per centimetro"
     "  |es|Siemens por cent\xEDmetro"},
    {1552, "\xB5S/cm",
     "Microsiemens per centimeter"
     "  |de|Mikrosiemens pro Zentimeter"
     "  |fr|Microsiemens par centim\xE8tre"
     "  |it|Microsiemens per centimetro"
     "  |es|Microsiemens por cent\xEDmetro"},
    {1553, "mS/m",
     "Millisiemens per meter"
     "  |de|Millisiemens pro Meter"
     "  |fr|Millisiemens par m\xE8tre"
     "  |it|Millisiemens per metro"
     "  |es|Milisiemens por metro"},
    {1554, "\xB5S/m",
     "Microsiemens per meter"
     "  |de|Mikrosiemens pro Meter"
     "  |fr|Microsiemens par m\xE8tre"
     "  |it|Microsiemens per metro"
     "  |es|Microsiemens por metro"},
    {1555, "MOHM*cm",
     "Megaohm centimeter"
     "  |de|Megaohmzentimeter"
     "  |fr|M\xE9gaohm-centim\xE8tre"
     "  |it|Megaohm centimetro"},
    {1556, "kOHM*cm",
     "Kiloohm centimeter"
     "  |de|Kiloohmzentimeter"
     "  |fr|Kiloohm-centim\xE8tre"
     "  |it|Chiloohm centimetro"},
    {1557, "Gew%",
     "Weight percent"
     "  |de|Gewichtsprozent"
     "  |fr|Pour cent en poids"
     "  |it|Percento in peso"},
    {1558, "mg/l",
     "Milligram per liter"
     "  |de|Milligramm pro Liter"
     "  |fr|Milligramme par litre"
     "  |it|Milligrammo per litro"},
    {1559, "\xB5g/l",
     "Microgram per liter"
     "  |de|Mikrogramm pro Liter"
     "  |fr|Microgramme par litre"
     "  |it|Microgrammo per litro"},
    {1560,
     "%S\xE4t"
     "  |de|%S\xE4t"
     "  |fr|%Saturation"
     "  |it|% Saturazione",
     "Percent saturation"
     "  |de|Prozent S\xE4ttigung"
     "  |fr|Pour cent de saturation"
     "  |it|Percento di saturazione"},
    {1561, "vpm", ""},
    {1562, "%vol",
     "Percent by volume"
     "  |de|Volumenprozent"
     "  |fr|Pour cent en volume"
     "  |it|Percento in volume"},
    {1563, "ml/min",
     "Milliliter per minute"
     "  |de|Milliliter pro Minute"
     "  |fr|Millilitre par minute"
     "  |it|Millilitro al minuto"},
    {1564, "mg/dm3",
     "Milligram per cubic decimeter"
     "  |de|Milligramm pro Kubikdezimeter"
     "  |fr|Milligramme par d\xE9" "cim\xE8tre cube"
     "  |it|Milligrammo per decimetro cubo"},
    {1565, "mg/l",
     "Milligram per Liter"
     "  |de|Milligramm pro Liter"
     "  |fr|Milligramme par litre"
     "  |it|Milligrammo per litro"},
    {1566, "mg/m\xB3",
     "Milligram per cubic meter"
     "  |de|Milligramm pro Kubikmeter"
     "  |fr|Milligramme par m\xE8tre cube"
     "  |it|Milligrammo per metro cubo"},
    {1995,
     "Out unit text"
     "  |de|Benutzerspezifische Einheit"
     "  |fr|Unit\xE9 sp\xE9" "cifique \xE0 l'utilisateur"
     "  |it|Unit\xE0 specificata dall'utente"
     "  |es|Unidad personalizada",
     ""},
    {1996,
     "Not used"
     "  |de|Nicht verwendet"
     "  |fr|Non utilis\xE9"
     "  |it|Non utilizzato"
     "  |es|No utilizado",
     ""},
    {1997, " ", ""},
    {1998,
     "Unknown"
     "  |de|Unbekannt"
     "  |fr|Inconnu"
     "  |it|Sconosciuto"
     "  |es|Desconocido",
     ""},
    {1999,
     "Special"
     "  |de|Sonder"
     "  |fr|Sp\xE9" "cial"
     "  |it|Speciale"
     "  |es|Especial",
     ""},
};

// The unit texts of a code, or null when the table has no such code.
constexpr const UnitText* unitText(std::int32_t code) {
    // This is a lower-bound search over the half-open range [low, high). After each step, every
    // row before low has a code below the key, and every row from high on has a code not below it.
    // When the range closes, low is the first row whose code is not below the key, or the row
    // count if there is none.
    std::size_t low = 0;
    // std::size on the built-in array yields its row count at compile time. The search bound
    // therefore follows the table as rows are added or removed, and no separate count needs
    // upkeep.
    std::size_t high = std::size(kUnitTexts);
    // Each pass at least halves high - low, so with 547 rows the loop runs at most ten times.
    // Looking up 1010 visits mid 273, 136, 68, 34, 17, 8, 13, 11 and 10, and ends with low = high
    // = 10, the row of "m".
    while (low < high) {
        // Written as low plus half the gap rather than (low + high) / 2, so the sum cannot
        // overflow. Because low < high holds inside the loop, mid always lies in [low, high), and
        // kUnitTexts[mid] is in bounds.
        const std::size_t mid = low + (high - low) / 2;
        // Row mid has a code below the key. By the ascending order, it and every row before it are
        // ruled out.
        if (kUnitTexts[mid].code < code) {
            // Stepping past mid guarantees progress even when only one row is left in the range.
            low = mid + 1;
        } else {
            // A row at mid whose code equals or exceeds the key may still be the answer. It is
            // kept as the new exclusive upper bound rather than discarded, so the loop converges
            // on the first such row.
            high = mid;
        }
    }
    // Where the search stops does not by itself mean a match, and there are three ways to miss. A
    // key above every code (e.g. 2000) leaves low equal to the row count, and the size test,
    // evaluated first by &&, keeps the read in bounds. A key in a gap (e.g. 1530) stops on the row
    // of 1551. A key below the first code (e.g. 999) stops on row 0 with code 1000. In the last
    // two cases the code comparison fails.
    const bool found = low < std::size(kUnitTexts) && kUnitTexts[low].code == code;
    // Returns the address of the table row itself, with static storage, or null. Callers outside a
    // constant evaluation must test the result before use, since rowsOf does not.
    return found ? &kUnitTexts[low] : nullptr;
}

// The length is part of the type, so rowsOf can deduce N and return exactly one row per code. A
// brace list with fewer codes than N leaves the trailing elements zero. Zero is not a code in the
// table, so building rows from such a list stops the build in a constant evaluation. A brace list
// with more codes than N does not compile at all.
template <std::size_t N>
using CodeList = std::array<std::int32_t, N>;

namespace detail {

// Builds the full list from ranges: 1000 to 1520 gives 521 codes, 1551 to 1566 gives 16, and there
// are five special codes, 521 + 16 + 5 = 542, exactly the array length. Codes 1521 to 1525 are in
// the table but left out here. They reach lists only through the hand-written ones below: 1521 to
// 1523 for pressure, 1524 for flow and 1525 for level. If a range changes, the 542 in this
// signature and in kEngineeringUnitCodes must change with it.
constexpr CodeList<542> engineeringUnitCodes() {
    // The braces value-initialise every element to zero. A constexpr function must not leave the
    // array uninitialised, and all 542 elements are overwritten afterwards.
    CodeList<542> codes{};
    // One write position shared by the three loops, so each range continues where the previous one
    // stopped. The first loop leaves n at 521, the second at 537 and the third at 542.
    std::size_t n = 0;
    // The bounds are inclusive: code 1000 lands at index 0 and code 1520 at index 520.
    for (std::int32_t code = 1000; code <= 1520; ++code) codes[n++] = code;
    // Code 1551 lands at index 521, directly after 1520, and code 1566 at index 536. The codes
    // between 1520 and 1551 get no slot.
    for (std::int32_t code = 1551; code <= 1566; ++code) codes[n++] = code;
    // The special codes close the list, in the device description's order.
    for (std::int32_t code : {1996, 1998, 1999, 1997, 1995}) codes[n++] = code;
    // Returned by value and evaluated once, for the inline constexpr kEngineeringUnitCodes. The
    // special codes sit at indices 537 to 541, so 1995 is the list's last code.
    return codes;
}

// Copies a code list while leaving out K consecutive entries that start at index first, keeping
// the order of the rest. K is a template parameter because the result length N - K must be known
// at compile time, while first is an ordinary argument. The rules are K <= N and first + K <= N,
// so that exactly K entries are skipped and the result is filled to its last element. Example:
// withoutRows<19, 5>(kLevelUnitCodes, 1) drops indices 1 to 5.
template <std::size_t N, std::size_t K>
constexpr CodeList<N - K> withoutRows(const CodeList<N>& codes, std::size_t first) {
    // Zero-filled before the loop, for the same constexpr reason as in engineeringUnitCodes. Every
    // element is overwritten when the rules on K and first hold.
    CodeList<N - K> kept{};
    // The write position into kept advances only for entries that survive. When the rules hold it
    // ends at N - K, which is 14 for the level list.
    std::size_t n = 0;
    // Every source index is visited once, in ascending order. The kept codes therefore appear in
    // the same relative order as in the source list.
    for (std::size_t i = 0; i < N; ++i) {
        // An entry survives if it lies before the dropped window or at or after its end. For the
        // level list with first 1 and K 5, indices 1 to 5 fail the test: 1012, 1525, 1010, 1019
        // and 1018. Index 0 (1342) and indices 6 to 18 pass, giving 1342, 1038, 1041, … up to
        // 1999.
        if (i < first || i >= first + K) kept[n++] = codes[i];
    }
    // The result is a separate array returned by value, so the source list, itself constexpr, is
    // unchanged.
    return kept;
}

}  // namespace detail

// The whole code list: the analog-input block's output unit.
inline constexpr CodeList<542> kEngineeringUnitCodes = detail::engineeringUnitCodes();

// The pressure units: sensor and secondary-value units, and the primary-value
// unit of the plain pressure characteristic (and of any unnamed one).
inline constexpr CodeList<19> kPressureUnitCodes = {
    {1138, 1137, 1130, 1136, 1133, 1132, 1149, 1521, 1146, 1152, 1141, 1144, 1145, 1523, 1140, 1522, 1139, 1157, 1155}};

// Primary-value unit under the square-root characteristic: percent, volume
// flows, mass flows.
inline constexpr CodeList<22> kFlowUnitCodes = {{1342, 1357, 1349, 1351, 1356, 1347, 1524, 1360, 1348, 1364, 1365,
                                                 1319, 1322, 1323, 1324, 1327, 1328, 1329, 1330, 1331, 1332, 1999}};

// Primary-value unit under the level characteristics: percent, lengths,
// volumes, masses.
inline constexpr CodeList<19> kLevelUnitCodes = {
    {1342, 1012, 1525, 1010, 1019, 1018, 1038, 1041, 1036, 1035, 1034, 1043, 1048, 1049, 1095, 1088, 1092, 1094, 1999}};

// The lying cylinder offers no length: the level list without its five lengths.
inline constexpr CodeList<14> kVolumeMassUnitCodes = detail::withoutRows<19, 5>(kLevelUnitCodes, 1);

// The enumerator rows of a code list, in list order, for any row type that
// is built from (value, description, help). Meant for constexpr initialisers,
// where a code that the table lacks stops the build.
template <class Row, std::size_t N>
constexpr std::array<Row, N> rowsOf(const CodeList<N>& codes) {
    // The array starts value-initialised. Row therefore needs a default constructor that is usable
    // in a constant evaluation, and it must be assignable, since each element is overwritten in
    // the loop.
    std::array<Row, N> rows{};
    // Each code yields one row at the same index, so rows[i] describes codes[i] and the rows
    // follow list order, not table order. Example: rowsOf(kPressureUnitCodes)[0] is the row of
    // 1138 "mbar", although the table holds 1138 after 1130.
    for (std::size_t i = 0; i < N; ++i) {
        // The lookup result is dereferenced without a null check, so every code in the list must
        // be in the table. In a constant evaluation, dereferencing a null result is not a constant
        // expression. That is how a missing code stops the build for constexpr initialisers such
        // as the unit rows built from these lists. Outside a constant evaluation nothing checks
        // it.
        const UnitText& unit = *unitText(codes[i]);
        // The row is brace-built from code, symbol and long name, in that order. The value is
        // unit.code, which equals codes[i] because the lookup only returns exact matches.
        // Description and help are both const char*, so a Row type that declares them the other
        // way round would still compile, with the texts swapped.
        rows[i] = Row{unit.code, unit.symbol, unit.longName};
    }
    // Returned by value. In a constexpr initialiser the whole array is built during compilation.
    // The texts it points to are the table's string literals, so they outlive every copy of the
    // rows.
    return rows;
}

}  // namespace unitcodes

// Texts that several files of the device menus share.
#pragma once

namespace devicetext {

// Labels that a placeholder variable and the method at its position share.
inline constexpr char kSetLowerValue[] = "V0H3   Set Lower Value  |de|V0H3   Setze Me\xDF" "anfang";
inline constexpr char kSetUpperValue[] = "V0H4   Set Upper Value  |de|V0H4   Setze Me\xDF" "ende";
inline constexpr char kBiasPressureAutom[] = "V0H6   Bias Pressure Autom.  |de|V0H6   Bias Druck Autom.";

}  // namespace devicetext

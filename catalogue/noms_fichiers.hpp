// The files the simulation library keeps in the game folder, by name: the library and the
// program both go by these. Standard library only, like the rest of the catalogue.
#pragma once

namespace catalogue {

inline constexpr char FichierDepart[] = "standard.dta"; // the state of 1989 a new game starts from
inline constexpr char FichierRecord[] = "records.dat";  // the best result
inline constexpr char FichierExport[] = "quorvale.out"; // rewritten at every year

} // namespace catalogue

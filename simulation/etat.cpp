#include "etat.hpp"

#include <cmath>

namespace qv {

void DecalerPeriodes(Etat& e) {
    for (int k = 0; k < NbVariables; ++k) {
        for (int p = NbPeriodes - 1; p > 0; --p) {
            e.nombres[k][p] = e.nombres[k][p - 1];
            e.textes[k][p] = e.textes[k][p - 1];
        }
    }
}

double Alea::Normale() {
    double u1 = Uniforme();
    double u2 = Uniforme();
    if (u1 < 1e-300)
        u1 = 1e-300;
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

} // namespace qv

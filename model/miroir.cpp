#include "miroir.hpp"

#include "routines.hpp"

namespace {
EtatProgramme etatProgramme;
}

EtatProgramme& Jeu() {
    return etatProgramme;
}
void ReinitialiserJeu() {
    etatProgramme = EtatProgramme{};
}

Valeur& M(int k) {
    return etatProgramme.Miroir.at(static_cast<size_t>(k));
}

double MNombre(int k) {
    return ValeurNumerique(M(k));
}

double ValeurNumerique(const Valeur& v) {
    if (const double* x = std::get_if<double>(&v))
        return *x;
    return NombreEnTete(VirguleEnPoint(std::get<QString>(v)));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "miroir.hpp"

#include "formes.hpp"

namespace {
// One game per thread: the simulator's search plays several at once.
thread_local EtatProgramme etatProgramme;
} // namespace

EtatProgramme& Jeu() {
    return etatProgramme;
}
void ReinitialiserJeu() {
    etatProgramme = EtatProgramme{};
}

Valeur& M(int k) {
    return etatProgramme.Miroir.at(static_cast<size_t>(k));
}

double EnNombre(const Valeur& v) {
    if (const double* x = std::get_if<double>(&v))
        return *x;
    return NombreEnTete(VirguleEnPoint(std::get<QString>(v)));
}

QString EnTexte(const Valeur& v) {
    return EstTexte(v) ? std::get<QString>(v) : NombreEnTexte(std::get<double>(v));
}

double MNombre(int k) {
    return EnNombre(M(k));
}

QString MTexte(int k) {
    return EnTexte(M(k));
}

bool MDrapeau(int k) {
    return MNombre(k) != 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendrier.hpp"

#include <cmath>

#include "indices.hpp"
#include "routines.hpp"

AnneeDesChiffres AnneeDesChiffresPour(int enCours) {
    if (enCours <= PremiereAnnee)
        return {enCours, true};
    return {enCours - 1, false};
}

AnneeDesChiffres AnneeDesChiffresActuels() {
    const double annee = NombreBibliotheque(nom::annee);
    return AnneeDesChiffresPour(std::isfinite(annee) ? int(std::lround(annee)) : 0);
}

QString LegendeChiffres(const AnneeDesChiffres& a) {
    if (a.historique)
        return QStringLiteral("chiffres réels de %1").arg(a.annee);
    return QStringLiteral("chiffres de %1").arg(a.annee);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rejouer.hpp"

#include <QDir>
#include <QTemporaryDir>
#include <vector>

#include "catalogue.hpp"
#include "deroulement.hpp"
#include "dossiers.hpp"
#include "indices.hpp"
#include "routines.hpp"

namespace {

// Every value of the game, every period, as the library gives it.
std::vector<QString> Etat() {
    std::vector<QString> e;
    e.reserve(size_t(catalogue::NbVariables) * 14);
    for (int k = 0; k < catalogue::NbVariables; ++k)
        for (int p = 0; p <= 13; ++p)
            e.push_back(TexteBrut(k, p));
    return e;
}

// The record to beat is the machine's, read from its file as each game starts, not the game's.
bool DuRecord(int k) {
    return k >= nom::RecordPerf && k <= nom::RecordCommerce;
}

constexpr int MaxEcartsMontres = 20;

} // namespace

int Rejouer(QTextStream& sortie, const QString& chemin, QString& erreur) {
    if (!DepuisSonDossier(chemin, ReprendrePartie)) {
        erreur = QStringLiteral("impossible de charger « %1 »").arg(chemin);
        return -1;
    }
    const JournalPartie journal = Journal();
    if (!journal.depuisLeDebut || !journal.graine) {
        erreur =
            QStringLiteral("« %1 » n'a pas de journal depuis le début de la partie : elle ne peut pas être "
                           "rejouée")
                .arg(chemin);
        return -1;
    }
    const std::vector<QString> sauve = Etat();
    // Elsewhere, so that the replay leaves this directory's record and export as they are.
    QTemporaryDir ailleurs;
    if (!ailleurs.isValid() || !QDir::setCurrent(ailleurs.path()) || !RejouerPartie(journal)) {
        erreur = QStringLiteral("la partie « %1 » ne peut pas être rejouée (graine ou départ refusés)")
                     .arg(chemin);
        return -1;
    }
    const std::vector<QString> rejoue = Etat();
    int ecarts = 0;
    for (size_t i = 0; i < sauve.size(); ++i) {
        const int k = int(i / 14), p = int(i % 14);
        if (sauve[i] == rejoue[i] || DuRecord(k))
            continue;
        if (++ecarts <= MaxEcartsMontres)
            sortie << QStringLiteral("variable %1, période %2 : sauvée %3, rejouée %4\n")
                          .arg(k)
                          .arg(p)
                          .arg(sauve[i], rejoue[i]);
    }
    int decisions = 0;
    for (const AnneeJouee& a : journal.annees)
        decisions += int(a.decisions.size());
    sortie << QStringLiteral("%1 années rejouées, %2 décisions, %3 élections : %4\n")
                  .arg(journal.annees.size())
                  .arg(decisions + int(journal.enCours.size()))
                  .arg(journal.elections.size())
                  .arg(ecarts == 0 ? QStringLiteral("mêmes chiffres que la partie sauvée")
                                   : QStringLiteral("%1 valeurs diffèrent").arg(ecarts));
    sortie.flush();
    return ecarts == 0 ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilan.hpp"

#include <QLocale>

#include "causes.hpp"
#include "indices.hpp"
#include "miroir.hpp"

BilanPartie FaireBilan(const JournalPartie& journal) {
    BilanPartie b;
    b.elections = journal.elections;
    b.fin = journal.fin;
    // The year just computed is at periods 0 and 1 alike; year Y at period (last + 1 - Y).
    const int derniere = journal.annees.isEmpty() ? 0 : journal.annees.back().annee;
    for (const AnneeJouee& a : journal.annees) {
        AnneeDuBilan l{a.annee, a.performance, a.record, std::nullopt};
        l.sansRienFaire = SansRienFaire(nom::Performance, derniere + 1 - a.annee);
        b.annees.push_back(l);
        const int i = int(b.annees.size()) - 1;
        if (b.meilleure < 0 || a.performance > b.annees[b.meilleure].performance)
            b.meilleure = i;
        if (b.pire < 0 || a.performance < b.annees[b.pire].performance)
            b.pire = i;
    }
    return b;
}

QString TextePerformance(double x) {
    return QLocale(QLocale::French).toString(x, 'f', 1) + QStringLiteral(" %");
}

QString NomElection(const ElectionTenue& e) {
    if (e.type == TypeElection::Presidentielle)
        return QStringLiteral("Présidentielle");
    switch (e.annonce) {
    case DissolutionParLePresident:
        return QStringLiteral("Législatives (dissolution par le nouveau Président)");
    case DissolutionParLesSondages:
        return QStringLiteral("Législatives (dissolution, sondages)");
    default:
        return QStringLiteral("Législatives");
    }
}

QString TexteFinDePartie(FinPartie fin) {
    switch (fin) {
    case FinPartie::EnCours:
        return QStringLiteral("La partie est en cours.");
    case FinPartie::DefaiteSolo:
        return QStringLiteral("La partie est finie : votre équipe a perdu les élections législatives.");
    case FinPartie::FinDeLaDemocratie:
        return QStringLiteral("La partie est finie : la démocratie a été abolie.");
    case FinPartie::Quittee:
        return QStringLiteral("Vous avez quitté le jeu.");
    case FinPartie::NouvellePartie:
        return QStringLiteral("Vous avez abandonné la partie pour une nouvelle.");
    }
    return {};
}

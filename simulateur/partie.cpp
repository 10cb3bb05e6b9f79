// SPDX-License-Identifier: GPL-3.0-or-later
#include "partie.hpp"

#include <algorithm>
#include <cmath>

#include "bilan.hpp"
#include "miroir.hpp"
#include "routines.hpp"
#include "scrutin.hpp"

void NommerEquipes(int equipes) {
    NouvellesEquipes e;
    e.noms[0] = {PresidentParDefaut, PremierParDefaut};
    if (equipes == 2)
        e.noms[1] = {QString::fromLatin1(PresidentsTires[0]), QString::fromLatin1(PremiersTires[0])};
    FormerEquipes(e);
    LireModele();
}

Promettre PromessesAmeliorees(double d) {
    return [d](const OuvertureLegislatives&) {
        // Last year's results, in the fields' order: growth, unemployment, inflation, external balance.
        const double bilan[] = {MNombre(nom::cpib) + d, MNombre(nom::tcho) - d, MNombre(nom::inf) - d,
                                MNombre(nom::tdex) + d / 2};
        Promesses p;
        for (size_t r = 0; r < LignesObjectifs.size(); ++r)
            p.objectifs[r] = TexteSimple(Arrondi2(bilan[LignesObjectifs[r].decalage]));
        p.maintien = true;
        return std::array<Promesses, 2>{p, p};
    };
}

namespace {
QString Resultat(const ElectionTenue& e) {
    return e.gagnee ? QStringLiteral("gardé") : QStringLiteral("perdu");
}
} // namespace

QString LigneElection(const ElectionTenue& e) {
    return QStringLiteral("  %1 %2 : %3 %, %4 — %5")
        .arg(e.annee)
        .arg(NomElection(e))
        .arg(QString::number(e.score, 'f', 2))
        .arg(Resultat(e))
        .arg(e.commentaire);
}

QStringList ColonnesElections() {
    static const QStringList colonnes = {QStringLiteral("pres_score"),       QStringLiteral("pres_resultat"),
                                         QStringLiteral("pres_commentaire"), QStringLiteral("legis_annonce"),
                                         QStringLiteral("legis_score"),      QStringLiteral("legis_resultat"),
                                         QStringLiteral("legis_commentaire")};
    return colonnes;
}

QStringList ValeursElections(const QVector<ElectionTenue>& tenues) {
    QStringList v(ColonnesElections().size());
    for (const ElectionTenue& e : tenues) {
        const qsizetype i = e.type == TypeElection::Presidentielle ? 0 : 3;
        QStringList valeurs = {QString::number(e.score, 'f', 2), Resultat(e), e.commentaire};
        if (e.type == TypeElection::Legislatives)
            valeurs.prepend(QString::number(int(e.annonce)));
        for (qsizetype j = 0; j < valeurs.size(); ++j)
            v[i + j] = valeurs[j];
    }
    return v;
}

QString TexteFin(FinPartie fin) {
    // Quitting and giving up are the program's; a run ends only as a game does.
    return fin == FinPartie::DefaiteSolo || fin == FinPartie::FinDeLaDemocratie ? TexteFinDePartie(fin)
                                                                                : QString();
}

namespace {

double PibParTete() {
    const double population = MNombre(nom::poto);
    return population > 0 ? MNombre(nom::pibv) / population : 0;
}

Resultats LireResultats(double pibParTete1989) {
    Resultats r;
    const double pib = MNombre(nom::pib);
    auto part = [pib](double x) { return pib != 0 ? 100 * x / pib : 0; };
    r.croissance = MNombre(nom::cpib);
    r.chomage = MNombre(nom::tcho);
    r.inflation = MNombre(nom::inf);
    r.deficit = -part(MNombre(nom::dfpu));
    r.dette = part(MNombre(nom::Dette));
    r.pibParTete = pibParTete1989 > 0 ? PibParTete() / pibParTete1989 : 0;
    r.popularite = MNombre(nom::Popularite);
    bool impossible = false;
    for (const catalogue::Variable& v : catalogue::Toutes())
        if (!catalogue::EstTexte(v.index) && !std::isfinite(MNombre(v.index)))
            impossible = true;
    for (int k : {nom::pib, nom::pibv, nom::cons, nom::fbcf, nom::expo, nom::impo, nom::msal, nom::chom,
                  nom::poto, nom::SalaireMoyen, nom::RevenuDisponible, nom::ConsoMenages})
        impossible = impossible || MNombre(k) < 0;
    impossible = impossible || pib <= 0 || MNombre(nom::msal) > pib || part(MNombre(nom::dfpu)) > 15 ||
                 part(MNombre(nom::solx)) > 15 || std::fabs(MNombre(nom::PositionExterieure)) > 3 * pib;
    r.comptesImpossibles = impossible;
    if (pib > 0)
        r.presqueImpossibles =
            std::clamp(std::max({(MNombre(nom::msal) / pib - 0.35) / 0.65, part(MNombre(nom::dfpu)) / 15,
                                 part(MNombre(nom::solx)) / 15,
                                 std::fabs(MNombre(nom::PositionExterieure)) / (3 * pib)}),
                       0.0, 1.0);
    if (impossible)
        r.presqueImpossibles = 1;
    return r;
}

} // namespace

PartieSolo JouerSolo(uint64_t graine, const std::function<void(int an)>& leviers,
                     const Promettre& promettre) {
    PartieSolo p;
    if (!FixerGraine(graine) || !CommencerNouvellePartie())
        return p;
    NommerEquipes(1);
    const double pibParTete1989 = PibParTete();
    for (int an = PremiereAnneeSolo; an <= DerniereAnneeSolo; ++an) {
        if (leviers)
            leviers(an);
        const AnneeValidee annee = JouerAnnee({}, false);
        // The opinion the 1993 legislative election finds, computed with the year before it.
        if (an == 1992)
            p.popularite1993 = MNombre(nom::Popularite);
        if (an == DerniereAnneeSolo - 1)
            p.fin2001 = LireResultats(pibParTete1989);
        if (an == DerniereAnneeSolo)
            p.fin2002 = LireResultats(pibParTete1989);
        if (!p.auPouvoir)
            continue;
        // Both rights to vote abolished end the game as in the program: power is not kept that way.
        if (annee.finDeLaDemocratie) {
            p.auPouvoir = false;
            continue;
        }
        ++p.anneesAuPouvoir;
        if (an == DerniereAnneeSolo)
            break;
        const ElectionsDeLAnnee elections = JouerElections(annee, promettre);
        for (const ElectionTenue& e : elections.tenues) {
            ++p.elections;
            p.gagnees += e.gagnee ? 1 : 0;
            if (e.type == TypeElection::Legislatives) {
                ++p.legislatives;
                p.scores += e.score;
            }
        }
        p.auPouvoir = !elections.finDePartie;
    }
    return p;
}

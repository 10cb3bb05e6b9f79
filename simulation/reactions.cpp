// SPDX-License-Identifier: GPL-3.0-or-later
// The country's reactions to the year: topics raised by thresholds, ranked, then worded.
#include <vector>

#include "interne.hpp"

namespace qv {
namespace {

struct Candidate {
    double importance;
    int sujet;
};

} // namespace

void ChoisirReactions(Etat& e) {
    auto L = [&](int k) { return e.v(k, 0); };
    auto A = [&](int k) { return e.v(k, 2); }; // last year's levers
    auto Choix = [&](int k) { return std::lround(e.v(k, 0)); };
    std::vector<Candidate> c;
    auto ajouter = [&](bool condition, int sujet, double importance) {
        if (condition)
            c.push_back({importance, sujet});
    };
    double g = L(nom::cpib), u = L(nom::tcho), p = L(nom::inf), pib = std::max(L(nom::pib), 1e-9);
    double nominal = (1 + p / 100) * (1 + g / 100); // what a spending line must grow by to stand still
    auto croissance = [&](int k) { return Ratio(L(k), A(k), 1); };

    double inv = croissance(nom::dpin), partInv = L(nom::dpin) / pib;
    ajouter(inv > nominal * 1.06 || partInv > 0.06, 1, 40 + 100 * (inv - nominal));
    ajouter(inv < nominal / 1.06 || partInv < 0.015, 2, 40 + 100 * (nominal - inv));

    double ipro = L(nom::ipro), isal = L(nom::isal);
    ajouter(ipro > 55, 3, 60 + ipro - 55);
    ajouter(ipro > 42 && ipro <= 55, 4, 45 + ipro - 42);
    ajouter(ipro < 30, 5, 45 + 30 - ipro);
    ajouter(isal > 38, 6, 60 + isal - 38);
    ajouter(isal > 30 && isal <= 38, 7, 50 + isal - 30);
    ajouter(isal < 18, 8, 40 + 18 - isal);

    double tdev = L(nom::tdev), etc = L(nom::etc);
    ajouter(tdev > 2 && tdev <= 8, 9, 50 + tdev);
    ajouter(tdev > 8, 55, 65 + tdev);
    ajouter(etc > 8 && etc <= 15, 10, 45 + etc);
    ajouter(std::fabs(etc) > 15 || L(nom::Reserves) <= 0, 11, 60 + std::fabs(etc));

    double reel = L(nom::tirf);
    ajouter(reel > 6, 12, 45 + 3 * (reel - 6));
    ajouter(reel < 0, 13, 45 - 3 * reel);

    double dena = L(nom::dena);
    ajouter(dena > 60, 14, 55 + dena - 60);
    ajouter(dena < 5, 15, 45 + 5 - dena);
    ajouter(dena - A(nom::dena) > 5, 56, 50 + dena - A(nom::dena));
    ajouter(A(nom::dena) - dena > 5, 57, 45 + A(nom::dena) - dena);

    double cspa = L(nom::cspa), cssa = L(nom::cssa);
    ajouter(cspa > 55, 16, 60 + cspa - 55);
    ajouter(cspa > 48 && cspa <= 55, 17, 50 + cspa - 48);
    ajouter(cspa < 25, 18, 45 + 25 - cspa);
    ajouter(cspa < cssa || (cspa > 50 && cssa < 10), 19, 50);
    ajouter(cssa > 24, 20, 50 + cssa - 24);
    ajouter(cssa < 9, 21, 40 + 9 - cssa);

    double heures = HeuresLegales(L(nom::dht)), conges = SemainesConges(L(nom::nsv));
    ajouter(heures > 45, 22, 60 + heures - 45);
    ajouter(heures > 41 && heures <= 45, 23, 50 + heures - 41);
    ajouter(heures < 34, 24, 45 + 34 - heures);
    ajouter(conges > 8, 33, 45 + conges - 8);
    ajouter(conges < 5, 34, 50 + 5 - conges);

    bool baisseImpots = L(nom::ipro) < A(nom::ipro) || L(nom::isal) < A(nom::isal) ||
                        L(nom::cspa) < A(nom::cspa) || L(nom::cssa) < A(nom::cssa);
    ajouter(L(nom::dfpu) / pib < -0.04 && baisseImpots, 25, 55);
    double solidarite = L(nom::dpso) / pib, solidariteReelle = croissance(nom::dpso) / (1 + p / 100);
    ajouter(solidarite < 0.17 || (solidariteReelle < 0.98 && u > 9), 26, 45 + 100 * (0.2 - solidarite));

    double alloc = L(nom::allocChomage), couv = L(nom::couvChomeurs);
    ajouter(alloc > 2 || (alloc > 1.5 && couv > 70), 27, 45 + 10 * alloc);
    // The unions speak up whenever unemployment is very high, and as soon as it climbs past 9 %.
    ajouter(u > 11 || (u > 9 && u > e.v(nom::tcho, 1) + 0.3), 28, 50 + u - 10);
    ajouter(u > 13 && couv < 50, 36, 65 + u - 13);
    ajouter(u > 10 && u <= 13 && couv < 50, 35, 55 + u - 10);
    ajouter(u > 10 && couv > 90, 37, 45 + u - 10);

    double retraites = L(nom::niveauRetraites), couvRet = L(nom::couvRetraites);
    ajouter(couvRet > 80 && retraites > 1.6, 29, 45 + 10 * retraites);
    ajouter(couvRet < 33 && retraites < 1, 30, 60);

    double prest = croissance(nom::prestMenage);
    ajouter(prest > nominal * 1.06, 31, 40 + 100 * (prest - nominal));
    ajouter(prest < nominal / 1.06, 32, 40 + 100 * (nominal - prest));

    double reta = L(nom::reta), scol = L(nom::scol), dsn = L(nom::dsn);
    ajouter(reta < 57, 38, 50 + 57 - reta);
    ajouter(reta > 65, 39, 50 + reta - 65);
    ajouter(scol < 14, 40, 50 + 14 - scol);
    ajouter(scol > 20, 41, 45 + scol - 20);
    ajouter(dsn < 6, 42, 40 + 6 - dsn);
    ajouter(dsn > 12, 43, 45 + dsn - 12);
    ajouter(Vrai(L(nom::ServiceFemmes)), 44, 45);
    ajouter(Choix(nom::immigration) == 3, 45, 55);
    ajouter(Choix(nom::immigration) == 1, 46, 50);
    ajouter(!Vrai(L(nom::VoteFemmes)), 47, 100);
    ajouter(!Vrai(L(nom::VoteHommes)), 49, 100);
    ajouter(Vrai(L(nom::VoteEtrangers)), 50, 60);
    ajouter(L(nom::agvo) < 18, 51, 45 + 18 - L(nom::agvo));
    ajouter(L(nom::agvo) > 21, 52, 45 + L(nom::agvo) - 21);

    double smicRelatif = Ratio(L(nom::smic), L(nom::SalaireMoyen), 0.58);
    ajouter(smicRelatif > 0.75, 53, 50 + 100 * (smicRelatif - 0.75));
    // Purchasing power of the minimum wage over two years.
    double smicReel = Ratio(L(nom::smic), e.v(nom::smic, 3), 1) / Ratio(L(nom::idp), e.v(nom::idp, 2), 1);
    ajouter(smicReel < 0.94, 54, 50 + 100 * (0.94 - smicReel));

    ajouter(g > 4, 58, 50 + 5 * (g - 4));
    ajouter(g >= 0 && g < 0.8, 59, 55);
    ajouter(g < 0, 60, 65 - 5 * g);
    ajouter(p > 8, 61, 60 + 2 * (p - 8));
    ajouter(p < 1.5 || (p < 2 && p < e.v(nom::inf, 1) - 1), 62, 45);

    // The state's lenders and the franc's last defence.
    Credit credit = CreditDeLEtat(e);
    ajouter(credit.crise && !credit.defaut, 74, 70 + credit.spread);
    ajouter(credit.defaut, 75, 95);
    ajouter(DevaluationForcee(e) && L(nom::tdev) > 2, 76, 90);

    double perf = L(nom::Performance);
    ajouter(perf >= 80, 63, 50);
    ajouter(perf >= 62 && perf < 80, 64, 45);
    ajouter(perf < 40 && perf >= 25, 65, 50);
    ajouter(perf < 25 && perf >= 15, 66, 60);
    ajouter(perf < 15, 67, 70);
    double promesses = 0;
    for (int i = 0; i < 4; ++i)
        promesses += L(nom::NotesPromesses + i) / 4;
    ajouter(promesses >= 60, 68, 45);
    ajouter(promesses < 40, 69, 50);

    std::stable_sort(c.begin(), c.end(),
                     [](const Candidate& a, const Candidate& b) { return a.importance > b.importance; });
    constexpr size_t Maximum = 11;
    if (c.size() > Maximum)
        c.resize(Maximum);
    size_t nombre = c.size();
    // How loud the year was, last.
    if (nombre <= 1)
        c.push_back({0, 70});
    else if (nombre <= 3)
        c.push_back({0, 71});
    else if (nombre >= 10)
        c.push_back({0, 73});
    else if (nombre >= 8)
        c.push_back({0, 72});

    e.reactions.clear();
    // One draw from the game's generator whatever the count, so the economy's draws never shift.
    Alea libelles;
    libelles.Graine(e.alea.Suivant());
    for (const Candidate& r : c) {
        // Mostly satirical voices, sometimes the plain statement.
        double t = libelles.Uniforme();
        int registre = t < 0.75 ? static_cast<int>(t / 0.25) : (t < 0.875 ? 3 : 4);
        e.reactions.push_back(static_cast<int16_t>(100 * registre + r.sujet));
    }
    e.v(nom::RevueDisponible) = e.reactions.empty() ? 0 : -1;
}

} // namespace qv

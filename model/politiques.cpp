#include "politiques.hpp"

#include "routines.hpp"

namespace {

std::function<void()> fermeturePages;

double V(int k) { return ValeurModeleA(k, 1); }
double W(int k) { return ValeurModeleA(k, 2); }
void Fixer(int k, double x) { M(k) = x; }

} // namespace

void DefinirFermeturePages(std::function<void()> fermer) { fermeturePages = std::move(fermer); }

void PolitiqueCabinet() {
    if (fermeturePages)
        fermeturePages();
    double p = Maxi(0, V(25));
    double g = Maxi(0, V(6));
    double m = (1 + 0.8 * p / 100) * (1 + 0.6 * g / 100);
    Fixer(57, BornerArrondi(1, 1.33 * p + 0.5, 100));
    Fixer(45, BornerArrondi(150, V(45) * m, 99999));
    Fixer(13, BornerArrondi(1, V(13) * m, 99999));
    Fixer(15, BornerArrondi(0.5, V(15) * m, 99999));
    Fixer(30, BornerArrondi(0.5, V(30) * m, 99999));
}

void PolitiqueRelance() {
    PolitiqueCabinet();
    Fixer(57, BornerArrondi(1, V(57) - 1.3, 100));
    Fixer(45, BornerArrondi(150, V(45) * 1.035, 99999));
    Fixer(13, BornerArrondi(1, V(13) * 1.03, 99999));
    Fixer(26, BornerArrondi(5, V(26) - 1, 95));
    Fixer(30, BornerArrondi(0.5, V(30) * 1.03, 99999));
    Fixer(15, BornerArrondi(0.5, V(15) * 1.02, 99999));
    Fixer(27, BornerArrondi(5, V(27) - 1, 95));
    Fixer(186, 0);
    Fixer(183, 1);
    Fixer(184, 1);
    if (MNombre(83) < 40) {
        Fixer(44, BornerArrondi(12, V(44) + 1, 22));
        Fixer(42, BornerArrondi(50, V(42) - 1, 80));
        Fixer(23, 2);
        Fixer(33, BornerArrondi(0, V(33) + 1, 26));
        Fixer(12, BornerArrondi(20, V(12) - 1, 60));
        Fixer(186, 1);
    }
}

void PolitiqueStabilite() {
    PolitiqueCabinet();
    double f = 1 + V(25) / 70;
    Fixer(57, BornerArrondi(1, V(57) + 3, 100));
    // An inflation of -70 % or below would divide by zero or flip the sign: keep the wage.
    Fixer(45, BornerArrondi(150, f > 0 ? V(45) / f : V(45), 99999));
    Fixer(13, BornerArrondi(1, V(13), 99999));
    Fixer(15, BornerArrondi(0.5, W(15), 99999));
    Fixer(30, BornerArrondi(0.5, V(30), 99999));
    // Without benefits or spending there is nothing to rebalance against: ratios of 1.
    double w40 = W(40), m16 = MNombre(16);
    double r = w40 != 0 ? 1 + 0.5 * W(46) / w40 : 1;
    double s = m16 != 0 ? 1 + 0.5 * V(10) / m16 : 1;
    Fixer(26, BornerArrondi(5, V(26) / s, 95));
    Fixer(27, BornerArrondi(5, V(27) / s, 95));
    Fixer(7, BornerArrondi(0.5, V(7) / r, 99));
    Fixer(8, BornerArrondi(0.5, V(8) / r, 99));
    Fixer(185, 1);
    Fixer(184, 0);
    Fixer(183, 0);
    Fixer(192, 0);
    Fixer(186, 0);
    if (MNombre(85) < 40) {
        Fixer(182, 0);
        Fixer(177, 0);
        // A team pledged to keep the franc's value would not hear of a devaluation: the
        // exchange rate stays where the player left it.
    }
}

void AppliquerPolitique(Politique p) {
    switch (p) {
    case Politique::Maintien: PolitiqueCabinet(); break;
    case Politique::Relance: PolitiqueRelance(); break;
    case Politique::Rigueur: PolitiqueStabilite(); break;
    }
}

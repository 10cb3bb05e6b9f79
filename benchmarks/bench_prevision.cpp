// SPDX-License-Identifier: GPL-3.0-or-later
// A forecast of the coming year (100 runs of it), on the inner routines, and the window's two
// through the entry point after a lever changed. docs/jeu.md: under 15 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "catalogue.hpp"
#include "etat.hpp"
#include "fichiers.hpp"
#include "modele.hpp"
#include "prevision.hpp"
#include "quorvale.h"

namespace {

// A game folder of its own, so the record file of a real game is never touched.
void Dossier() {
    static bool pret = [] {
        auto d = std::filesystem::temp_directory_path() / ("quorvale-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        std::filesystem::current_path(d);
        return true;
    }();
    benchmark::DoNotOptimize(pret);
}

// The years a forecast is asked for: 1989 to 2018, the world drawn from 2000 on.
std::vector<qv::Etat> Annees() {
    auto depart = qv::ChargerFichier(qv::DossierDonneesLivrees() / "standard.dta");
    std::vector<qv::Etat> annees;
    if (!depart)
        return annees;
    qv::Etat e = depart->etat;
    e.alea.Graine(1989);
    qv::NouvellePartie(e);
    for (int an = 0; an < 30; ++an) {
        annees.push_back(e);
        qv::AvancerAnnee(e);
    }
    return annees;
}

void Prevision100(benchmark::State& etat) {
    Dossier();
    const auto annees = Annees();
    if (annees.empty()) {
        etat.SkipWithError("standard.dta introuvable");
        return;
    }
    size_t an = 0;
    for (auto _ : etat) {
        qv::Prevision p = qv::Prevoir(annees[an++ % annees.size()], 100);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(Prevision100)->Unit(benchmark::kMillisecond);

// Through the entry point, as the window asks after a lever changed: "Vos décisions" and "Sans
// rien faire", each a question with the 43 levers as a value.
void PrevisionParLePointDEntree(benchmark::State& etat) {
    Dossier();
    GraineQuorvale(1989);
    if (ChargeQuorvale("standard.dta") != 1) {
        etat.SkipWithError("standard.dta introuvable");
        return;
    }
    std::array<double, QUORVALE_NB_LEVIERS> enPlace{}, anDernier{};
    char tampon[QUORVALE_TAILLE_TAMPON];
    for (size_t i = 0; i < catalogue::Leviers.size(); ++i) {
        GetQuorvale(catalogue::Leviers[i], 0, tampon);
        enPlace[i] = std::strtod(tampon, nullptr);
        GetQuorvale(catalogue::Leviers[i], 1, tampon);
        anDernier[i] = std::strtod(tampon, nullptr);
    }
    const size_t taux = size_t(std::find(catalogue::Leviers.begin(), catalogue::Leviers.end(), nom::tint) -
                               catalogue::Leviers.begin());
    std::array<double, 4 * catalogue::NbIndicateurs> decisions{}, sansRienFaire{};
    int n = 0;
    for (auto _ : etat) {
        enPlace[taux] = 5 + n++ % 10;
        PrevoirQuorvale(enPlace.data(), decisions.data());
        PrevoirQuorvale(anDernier.data(), sansRienFaire.data());
        benchmark::DoNotOptimize(decisions);
        benchmark::DoNotOptimize(sansRienFaire);
    }
}
BENCHMARK(PrevisionParLePointDEntree)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

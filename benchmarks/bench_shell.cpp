// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the launch dialog (the intro left at once) and one year step of the real
// library, with no modal window. Run from the build's bin folder: QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <cstdio>

#include "BUREAU.hpp"
#include "GRAPHIQU.hpp"
#include "LANCEMEN.hpp"
#include "QUORVALE.hpp"
#include "annee.hpp"
#include "bibliotheque.hpp"
#include "deroulement.hpp"
#include "ecrans.hpp"
#include "fenetres.hpp"
#include "messages.hpp"
#include "partie.hpp"
#include "routines.hpp"
#include "style.hpp"

namespace {

// The windows, without the modal ones a year step opens by itself (press review, elections):
// they wait for a player, and what they cost is their opening, measured apart.
void Installer() {
    InstallerFenetres();
    Etapes() = EtapesAnnee{};
}

void Vider() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Closed and destroyed, as the event loop destroys it after a player closes it. The teams' window
// refuses to close until the game starts: left behind, hundreds of them would slow every later
// window.
void Decharger(const QString& nom) {
    QPointer<QWidget> w = Ecran(nom);
    DechargerEcran(nom);
    Vider();
    delete w.data();
}

Quorvale* Intro() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* q = qobject_cast<Quorvale*>(w); q && q->isVisible())
            return q;
    return nullptr;
}

// Library loaded, windows registered, background and intro shown, intro left, launch dialog up.
void BM_DemarrageJusquAuLancement(benchmark::State& etat) {
    for (auto _ : etat) {
        QString erreur;
        if (!ChargerBibliotheque(CheminBibliothequeParDefaut(), &erreur)) {
            etat.SkipWithError(qPrintable(erreur));
            return;
        }
        Installer();
        Demarrer();
        Intro()->Quitter();
        QApplication::processEvents();
        benchmark::DoNotOptimize(LeLancement()->isVisible());
        etat.PauseTiming();
        LeLancement()->close();
        LeFond()->hide();
        Vider();
        etat.ResumeTiming();
    }
}
BENCHMARK(BM_DemarrageJusquAuLancement)->Unit(benchmark::kMillisecond);

// "&Valider l'année" from the office of a new game.
void BM_ValiderAnnee(benchmark::State& etat) {
    QString erreur;
    if (!ChargerBibliotheque(CheminBibliothequeParDefaut(), &erreur)) {
        etat.SkipWithError(qPrintable(erreur));
        return;
    }
    Installer();
    ChargerDepart();
    Bureau* bureau = OuvrirBureau();
    int annees = 0;
    for (auto _ : etat) {
        bureau->ValiderAnnee();
        // A long game is not what is measured: back to 1989 every 20 years, untimed.
        if (++annees % 20 == 0) {
            etat.PauseTiming();
            ChargerDepart();
            etat.ResumeTiming();
        }
    }
    bureau->Decharger();
    Vider();
}
BENCHMARK(BM_ValiderAnnee)->Unit(benchmark::kMillisecond);

// The offscreen platform says, for every window shown, what it cannot do (raise, size
// hints...): hundreds of lines that would drown the measures.
void SansPlainteDeLaPlateforme(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type == QtWarningMsg && texte.startsWith(QLatin1String("This plugin does not support")))
        return;
    QByteArray ligne = qFormatLogMessage(type, contexte, texte).toLocal8Bit();
    std::fprintf(stderr, "%s\n", ligne.constData());
}

// One window of the office's menus opened and shown in front of a game, then unloaded. Each time
// after a new year step, untimed, as a player opens it: the same year whatever ran before, and
// what the library works out only when asked (the year's causes) is counted in the opening.
// The chart window, opened from an indicator's button rather than by name: a variable of its own.
QWidget* OuvrirGraphique() {
    return GrapheHistorique(nom::cpib, QStringLiteral("Taux de croissance du PIB"), QStringLiteral("%"));
}
const QString NomGraphique = QStringLiteral("Graphique");

QWidget* Ouvrir(const QString& nom) {
    return nom == NomGraphique ? OuvrirGraphique() : MontrerEcran(nom);
}

// Every window a player can open in front of a game.
QStringList FenetresDuJeu() {
    return FabriquesConnues() << NomGraphique;
}

void BM_OuvrirFenetre(benchmark::State& etat, const QString& nom) {
    Bureau* bureau = OuvrirBureau();
    for (auto _ : etat) {
        etat.PauseTiming();
        CommencerNouvellePartie(); // a fresh journal too: the summary shows this game only
        bureau->ValiderAnnee();
        etat.ResumeTiming();
        QWidget* w = Ouvrir(nom);
        QApplication::processEvents();
        benchmark::DoNotOptimize(w);
        etat.PauseTiming();
        Decharger(nom);
        etat.ResumeTiming();
    }
}

// The process's peak resident memory, in megabytes, from the kernel's own count.
double PicMemoireMo() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// A game played to its tenth year through the office, started as a player starts it (the intro,
// then the launch dialog); with argument 1, every window of its menus opened once too. The peak
// is the process's: run each alone (--benchmark_filter).
void BM_DixiemeAnnee(benchmark::State& etat) {
    for (auto _ : etat) {
        Demarrer();
        Intro()->Quitter();
        QApplication::processEvents();
        LeLancement()->close();
        Vider();
        ChargerDepart();
        Bureau* bureau = OuvrirBureau();
        for (int an = 0; an < 10; ++an)
            bureau->ValiderAnnee();
        if (etat.range(0) == 1)
            for (const QString& nom : FenetresDuJeu()) {
                Ouvrir(nom);
                QApplication::processEvents();
                Decharger(nom);
            }
        Vider();
    }
    etat.counters["pic_Mo"] = PicMemoireMo();
}
BENCHMARK(BM_DixiemeAnnee)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(0)->Arg(1);

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(SansPlainteDeLaPlateforme);
    QTemporaryDir dossier; // the game folder: the year step writes quorvale.out there
    QApplication app(argc, argv);
    InstallerStyle();
    QDir::setCurrent(dossier.path());
    DefinirBoites({[](const QString&, const QString&, Icone) { return false; },
                   [](const QString&, const QString&, Icone, bool) {}});
    DefinirFinProgramme([] {});
    QString erreur;
    if (ChargerBibliotheque(CheminBibliothequeParDefaut(), &erreur)) {
        Installer();
        ChargerDepart();
        OuvrirBureau();
        // Modal windows and the ones a year step opens by itself are measured by their callers.
        for (const QString& nom : FenetresDuJeu())
            benchmark::RegisterBenchmark(("BM_OuvrirFenetre/" + nom).toStdString().c_str(), BM_OuvrirFenetre,
                                         nom)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(50); // the untimed year steps would otherwise take minutes
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

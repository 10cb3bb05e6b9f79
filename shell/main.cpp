#include <QApplication>
#include <QCommandLineParser>
#include <QLockFile>
#include <QMessageBox>
#include <QTimer>
#include <clocale>

#include "bibliotheque.hpp"
#include "demarrage.hpp"
#include "echelle.hpp"
#include "fenetres.hpp"
#include "images.hpp"
#include "partie.hpp"
#include "style.hpp"

namespace {

// Ends the program once the intro is on screen: start-up timed as a whole process.
class QuitterAuPremierAffichage : public QObject {
  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        // The intro's first paint comes once its window is exposed.
        if (evenement->type() == QEvent::Paint && objet->objectName() == QLatin1String("Quorvale"))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    // A second copy leaves before it shows anything.
    auto verrou = PrendreVerrou();
    if (!verrou)
        return 0;

    PreparerEchelle(argc, argv);
    QApplication app(argc, argv);
    // Qt takes the user's locale for the C library too: numbers between the program, the library
    // and the files are written and read with a point, whatever the player's language.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("quorvale"));
    // No display name: the platform would append it to every caption.
    QApplication::setWindowIcon(IconeJeu());
    QApplication::setQuitOnLastWindowClosed(false);
    InstallerStyle();
    InstallerTraductions();

    QCommandLineParser options;
    options.addHelpOption();
    QCommandLineOption mesure(
        QStringLiteral("quitter-au-premier-affichage"),
        QStringLiteral("Quitte dès que le générique est affiché (mesure du démarrage)."));
    options.addOption(mesure);
    options.process(app);
    QuitterAuPremierAffichage quitter;
    if (options.isSet(mesure))
        app.installEventFilter(&quitter);

    QString erreur;
    if (!EntrerDossierPartie(&erreur)) {
        QMessageBox::critical(nullptr, QStringLiteral("Quorvale"), erreur);
        return 1;
    }
    if (!ChargerBibliotheque(CheminBibliothequeParDefaut(), &erreur)) {
        QMessageBox::critical(nullptr, QStringLiteral("Quorvale"), erreur);
        return 1;
    }
    InstallerFenetres();
    Demarrer();
    return QApplication::exec();
}

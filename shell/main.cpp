#include <QApplication>
#include <QLockFile>
#include <QMessageBox>

#include "bibliotheque.hpp"
#include "demarrage.hpp"
#include "fenetres.hpp"
#include "images.hpp"
#include "partie.hpp"
#include "style.hpp"

int main(int argc, char* argv[]) {
    // A second copy leaves before it shows anything.
    auto verrou = PrendreVerrou();
    if (!verrou)
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvale"));
    // No display name: the platform would append it to every caption.
    QApplication::setWindowIcon(IconeJeu());
    QApplication::setQuitOnLastWindowClosed(false);
    InstallerStyle();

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

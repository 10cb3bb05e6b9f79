#include "aide.hpp"

#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include "fenetre.hpp"
#include "manuel.hpp"
#include "twips.hpp"

namespace {

class Visionneuse : public QWidget {
public:
    Visionneuse() {
        setObjectName(QStringLiteral("Manuel"));
        setWindowTitle(QStringLiteral("Manuel de Quorvale"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
        resize(TailleTwips(7200, 6000));
        PlacerTwips(this, 4200, 900);

        texte = new QTextBrowser(this);
        texte->setObjectName(QStringLiteral("Texte"));
        texte->setOpenLinks(false);
        connect(texte, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (url.scheme() == QLatin1String("sujet"))
                Afficher(url.path().toInt());
        });
        auto* sommaire = new QPushButton(QStringLiteral("&Sommaire"), this);
        precedent = new QPushButton(QStringLiteral("&Précédent"), this);
        auto* fermer = new QPushButton(QStringLiteral("&Fermer"), this);
        connect(sommaire, &QPushButton::clicked, this, [this] { Afficher(1); });
        connect(precedent, &QPushButton::clicked, this, [this] {
            if (passe.size() > 1) {
                passe.removeLast();
                Montrer(passe.last());
            }
        });
        connect(fermer, &QPushButton::clicked, this, &QWidget::close);

        auto* boutons = new QHBoxLayout;
        boutons->addWidget(sommaire);
        boutons->addWidget(precedent);
        boutons->addStretch();
        boutons->addWidget(fermer);
        auto* colonne = new QVBoxLayout(this);
        colonne->addLayout(boutons);
        colonne->addWidget(texte);

        QFile fichier(CheminManuel());
        if (fichier.open(QIODevice::ReadOnly))
            manuel = LireManuel(QString::fromUtf8(fichier.readAll()));
        else
            absent = true;
    }

    void Afficher(int n) {
        passe << n;
        Montrer(n);
    }
    int Sujet() const { return passe.isEmpty() ? 0 : passe.last(); }

private:
    void Montrer(int n) {
        if (absent)
            texte->setHtml(QStringLiteral("<h2>Manuel introuvable</h2><p>Le fichier du manuel, %1, est absent. "
                                          "Réinstallez le jeu pour le retrouver.</p>")
                               .arg(CheminManuel().toHtmlEscaped()));
        else
            texte->setHtml(PageManuel(manuel, n));
        precedent->setEnabled(passe.size() > 1);
        setProperty("sujet", n);
    }

    QTextBrowser* texte;
    QPushButton* precedent;
    Manuel manuel;
    bool absent = false;
    QList<int> passe;
};

QPointer<Visionneuse>& Ouverte() {
    static QPointer<Visionneuse> v;
    return v;
}

} // namespace

void Aide(int n) {
    if (!Ouverte())
        Ouverte() = new Visionneuse;
    Ouverte()->Afficher(n);
    MontrerDevant(Ouverte());
}

void FermerAide() {
    if (Ouverte())
        Ouverte()->close();
}

QWidget* VisionneuseAide() { return Ouverte(); }

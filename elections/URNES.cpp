#include "URNES.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "BUREAU.hpp"
#include "champs.hpp"
#include "ecrans.hpp"
#include "fenetre.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "partie.hpp"
#include "routines.hpp"
#include "twips.hpp"
#include "urne.hpp"

std::array<QString, 2> TexteAnnonce(int annonce) {
    switch (annonce) {
    case 1:
        return {QStringLiteral(
                    "Le Président de la République a décidé d'utiliser l'article 12 de la Constitution. "
                    "Pour garantir la stabilité des institutions, après que les français l'ont porté au "
                    "pouvoir sans équivoque, il prononce la dissolution de l'Assemblée Nationale."),
                QStringLiteral(
                    "Des élections vont avoir lieu afin de conduire au Palais Bourbon une majorité plus "
                    "conforme à l'opinion actuelle des électeurs.")};
    case 2:
        return {QStringLiteral(
                    "Comme les sondages le démontrent à l'envi, les français sont las d'une majorité "
                    "parlementaire qui soutient un gouvernement incapable de faire face aux difficultés "
                    "actuelles."),
                QStringLiteral(
                    "Conformément à l'article 12 du titre II de la Constitution, le Président de la "
                    "République prononce la dissolution de l'Assemblée Nationale. De nouvelles élections "
                    "vont être organisées.")};
    case 3:
        return {QStringLiteral(
                    "Les articles 24 et 25 du titre IV de la Constitution, ainsi qu'une loi organique, "
                    "prévoient le renouvellement des députés au bout de cinq ans."),
                QStringLiteral(
                    "Des élections législatives sont donc organisées. La majorité qui sortira des urnes "
                    "soutiendra un gouvernement dont le chef, le Premier Ministre, sera nommé par le "
                    "Président (art. 8). Toutefois, les articles 49 et 50 de la Constitution signifient "
                    "que c'est l'assemblée qui détermine le choix du chef du gouvernement.")};
    }
    return {};
}

namespace {

const QColor BleuFonce{0x00, 0x00, 0x80};

// The count panel: a click on it hurries the count.
class Comptage : public QWidget {
  public:
    Comptage(QWidget* parent, std::function<void()> clic) : QWidget(parent), clic(std::move(clic)) {}

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            clic();
    }

  private:
    std::function<void()> clic;
};

// Rows of the objectives form and of the count, in panel twips.
constexpr int HautFormulaire = 2640;
constexpr int ColonneChamps[] = {2880, 4320};
constexpr int LargeurChamp = 960;

} // namespace

AuxUrnes::AuxUrnes(Bureau* b) : bureau(b) {
    setObjectName(QStringLiteral("AuxUrnes"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    Titre = Etiquette(this, QStringLiteral("Titre"), QStringLiteral("Elections Législatives"),
                      Twips(120, 120, 8700, 420), Qt::AlignCenter, 13.5);
    QPalette bleu = Titre->palette();
    bleu.setColor(QPalette::WindowText, BleuFonce);
    Titre->setPalette(bleu);
    Msg1 = Etiquette(this, QStringLiteral("Msg1"), {}, Twips(360, 600, 8220, 800),
                     Qt::AlignLeft | Qt::AlignTop, 9.75);
    Msg2 = Etiquette(this, QStringLiteral("Msg2"), {}, Twips(360, 1440, 8220, 1080),
                     Qt::AlignLeft | Qt::AlignTop, 9.75);
    Msg1->setWordWrap(true);
    Msg2->setWordWrap(true);

    ChoixObjectifs = new QWidget(this);
    ChoixObjectifs->setObjectName(QStringLiteral("ChoixObjectifs"));
    ChoixObjectifs->setGeometry(Twips(0, HautFormulaire, 8940, 3300));
    for (int c = 0; c < 2; ++c) {
        Blaze[size_t(c)] =
            Etiquette(ChoixObjectifs, QStringLiteral("Blaze(%1)").arg(c), {},
                      Twips(ColonneChamps[c] - 240, 0, LargeurChamp + 480, 255), Qt::AlignCenter);
        QFont gras = Blaze[size_t(c)]->font();
        gras.setBold(true);
        Blaze[size_t(c)]->setFont(gras);
    }
    for (size_t r = 0; r < LignesObjectifs.size(); ++r) {
        const LigneObjectif& ligne = LignesObjectifs[r];
        int y = 360 + 420 * int(r);
        Etiquette(ChoixObjectifs, {}, QString::fromUtf8(ligne.legende), Twips(240, y, 2520, 315));
        for (int c = 0; c < 2; ++c) {
            auto* champ = new QLineEdit(ChoixObjectifs);
            champ->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(ligne.urnes)).arg(c));
            champ->setGeometry(Twips(ColonneChamps[c], y, LargeurChamp, 315));
            ChampObjectif(champ, ligne, [this, c, &ligne] {
                return TexteSimple(std::get<double>(ValeurModele(PremierObjectif(c) + ligne.decalage)));
            });
            Objectifs[size_t(c)][r] = champ;
        }
        Etiquette(ChoixObjectifs, {}, QString::fromUtf8(ligne.uniteUrnes), Twips(5400, y, 900, 315));
    }
    const int yMaintien = 360 + 420 * 4;
    Etiquette(ChoixObjectifs, {}, QStringLiteral("Maintien de la valeur du Franc"),
              Twips(240, yMaintien, 2600, 315));
    for (int c = 0; c < 2; ++c) {
        auto* maintien = new QCheckBox(ChoixObjectifs);
        maintien->setObjectName(QStringLiteral("obj_maintien(%1)").arg(c));
        maintien->setGeometry(Twips(ColonneChamps[c] + LargeurChamp / 2 - 105, yMaintien, 300, 315));
        Maintien[size_t(c)] = maintien;
    }
    auto* consigne =
        Etiquette(ChoixObjectifs, QStringLiteral("Consigne"),
                  QStringLiteral("Indiquez ci-contre les nouveaux objectifs choisis par les équipes en "
                                 "compétition. Cliquez sur Voter pour procéder à l'élection."),
                  Twips(6480, 360, 2280, 1440), Qt::AlignLeft | Qt::AlignTop);
    consigne->setWordWrap(true);
    Legislatives = new QPushButton(QStringLiteral("&Voter"), ChoixObjectifs);
    Legislatives->setObjectName(QStringLiteral("Legislatives"));
    Legislatives->setGeometry(Twips(7080, 2160, 1215, 375));
    connect(Legislatives, &QPushButton::clicked, this, &AuxUrnes::Voter);
    // Column by column, as the player fills one team's programme then the other's.
    QWidget* avant = nullptr;
    for (int c = 0; c < 2; ++c)
        for (QWidget* w :
             {static_cast<QWidget*>(Objectifs[size_t(c)][0]), static_cast<QWidget*>(Objectifs[size_t(c)][1]),
              static_cast<QWidget*>(Objectifs[size_t(c)][2]), static_cast<QWidget*>(Objectifs[size_t(c)][3]),
              static_cast<QWidget*>(Maintien[size_t(c)])}) {
            if (avant)
                setTabOrder(avant, w);
            avant = w;
        }
    setTabOrder(avant, Legislatives);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(IntervalleComptage);
    connect(Timer1, &QTimer::timeout, this, &AuxUrnes::Tick);

    Urnes = new Comptage(this, [this] { Timer1->setInterval(IntervalleAccelere); });
    Urnes->setObjectName(QStringLiteral("Urnes"));
    Urnes->setGeometry(Twips(0, HautFormulaire, 8940, 3300));
    const int gauches[] = {2400, 5160};
    for (int i = 0; i < 2; ++i) {
        Urne_[size_t(i)] =
            new Urne(Urnes, QStringLiteral("Urne(%1)").arg(i), Twips(gauches[i], 0, 1215, 1455));
        Candidat[size_t(i)] = Etiquette(Urnes, QStringLiteral("Candidat(%1)").arg(i), {},
                                        Twips(gauches[i] - 600, 1560, 2415, 255), Qt::AlignCenter);
    }
    Comment =
        Etiquette(Urnes, QStringLiteral("Comment"), {}, Twips(240, 1920, 8460, 495), Qt::AlignCenter, 9.75);
    Comment->setWordWrap(true);
    FinLegislatives = new QPushButton(QStringLiteral("&Fermer"), Urnes);
    FinLegislatives->setObjectName(QStringLiteral("FinLégislatives"));
    FinLegislatives->setGeometry(Twips(7080, 2520, 1215, 375));
    FinLegislatives->setEnabled(false);
    connect(FinLegislatives, &QPushButton::clicked, this, &AuxUrnes::Fermer);
    Urnes->hide();
    hide();
}

bool AuxUrnes::Solo() const {
    return MNombre(var::EquipeUnique) != 0;
}

int AuxUrnes::PremierObjectif(int colonne) const {
    bool equipe1 = (MNombre(var::Equipe1Gouverne) != 0) == (colonne == 0);
    return equipe1 ? var::Objectifs1 : var::Objectifs2;
}

void AuxUrnes::Informations(bool actives) {
    if (QMenu* m = bureau->Menu(QStringLiteral("Informations")))
        m->menuAction()->setEnabled(actives);
}

void AuxUrnes::Annoncer(int annonce) {
    ChoixObjectifs->hide();
    Urnes->hide();
    bureau->MontrerPanneau(this);
    auto [premier, second] = TexteAnnonce(annonce);
    Msg1->setText(premier);
    Msg2->setText(second);
}

void AuxUrnes::OuvrirObjectifs() {
    if (!isVisible())
        bureau->MontrerPanneau(this);
    Urnes->hide();
    ChoixObjectifs->show();
    const bool gouvernement1 = MNombre(var::Equipe1Gouverne) != 0;
    for (int c = 0; c < 2; ++c) {
        bool equipe1 = gouvernement1 == (c == 0);
        Blaze[size_t(c)]->setText(TexteDuMiroir(equipe1 ? var::Premier1 : var::Premier2));
        int premier = PremierObjectif(c);
        for (size_t r = 0; r < LignesObjectifs.size(); ++r)
            Objectifs[size_t(c)][r]->setText(TexteDuMiroir(premier + LignesObjectifs[r].decalage));
        Maintien[size_t(c)]->setChecked(MNombre(premier + var::MaintienDuFranc) != 0);
        bool modifiable = c == 0 || !Solo();
        for (QLineEdit* champ : Objectifs[size_t(c)])
            champ->setEnabled(modifiable);
        Maintien[size_t(c)]->setEnabled(modifiable);
    }
    Legislatives->setDefault(true);
    Objectifs[0][0]->setFocus();
    Sablier(false);
}

void AuxUrnes::Voter() {
    Sablier(true);
    const bool solo = Solo();
    for (int c = 0; c < (solo ? 1 : 2); ++c) {
        int premier = PremierObjectif(c);
        for (size_t r = 0; r < LignesObjectifs.size(); ++r) {
            int k = premier + LignesObjectifs[r].decalage;
            // "&Voter" from the keyboard leaves no field: the one still being typed is checked here.
            QLineEdit* champ = Objectifs[size_t(c)][r];
            QString texte = BornerObjectif(LignesObjectifs[r], champ->text());
            champ->setText(texte == champ->text() && SansNombre(texte)
                               ? TexteSimple(std::get<double>(ValeurModele(k)))
                               : texte);
            M(k) = champ->text();
            EcrireValeur(k, M(k));
        }
        int k = premier + var::MaintienDuFranc;
        M(k) = Maintien[size_t(c)]->isChecked() ? 1.0 : 0.0;
        EcrireValeur(k, M(k));
    }
    FermerEcrans();
    double attrait;
    if (EvaluerProposition(-1) > EcartCatastrophique) {
        Message(
            QStringLiteral("Message spécial"),
            QStringLiteral("Promesses catastrophiques ! Vous n'êtes pas crédible. L'opinion ne va pas être "
                           "stupide à ce point. Gagnons les Bahamas pendant qu'il est encore temps."),
            Icone::Exclamation);
        attrait = AttraitCatastrophique;
    } else {
        attrait = EvaluerProposition(0);
    }
    double attraitAutre = solo ? 0 : EvaluerProposition(1);
    score = ScoreLegislatif(solo, MNombre(var::Popularite), attrait, attraitAutre);
    perdu = score < 50;

    ChoixObjectifs->hide();
    Comment->clear();
    for (Urne* u : Urne_)
        u->Remplir(0);
    Urnes->show();
    const bool gouvernement1 = MNombre(var::Equipe1Gouverne) != 0;
    Candidat[0]->setText(TexteDuMiroir(gouvernement1 ? var::Premier1 : var::Premier2));
    Candidat[1]->setText(TexteDuMiroir(gouvernement1 ? var::Premier2 : var::Premier1));
    resultat = {ArrondiPair(score), ArrondiPair(100 - score)};
    comptage.Commencer(resultat[0], resultat[1]);
    Timer1->setInterval(IntervalleComptage);
    Timer1->start();
    FinLegislatives->setEnabled(false);
    Informations(false);
    JouerSon(QStringLiteral("qvrdrum.wav"));

    double prochaines = MNombre(var::Annee) + 5;
    M(var::ProchainesLegislatives) = prochaines;
    EcrireValeur(var::ProchainesLegislatives, prochaines);
    if (perdu) {
        ReinitialiserPopularite();
        // A flag read back as 1 must turn false too: the opposite by meaning, not by bits.
        double gouverne = MNombre(var::Equipe1Gouverne) != 0 ? catalogue::Faux : catalogue::Vrai;
        M(var::Equipe1Gouverne) = gouverne;
        EcrireValeur(var::Equipe1Gouverne, gouverne);
        LireModele();
    }
}

void AuxUrnes::Tick() {
    bool fini = comptage.Tour();
    for (int i = 0; i < 2; ++i)
        Urne_[size_t(i)]->Remplir(comptage.Hauteur(i));
    if (!fini)
        return;
    Comment->setText(CommentaireLegislatives(resultat[0], Candidat[0]->text(), Candidat[1]->text()));
    FinLegislatives->setEnabled(true);
    FinLegislatives->setDefault(true);
    FinLegislatives->setFocus();
    Timer1->stop();
    Sablier(false);
}

void AuxUrnes::Fermer() {
    Sablier(true);
    bureau->RetirerPanneau();
    Informations(true);
    if (perdu) {
        M(var::RevueDisponible) = 0.0;
        EcrireValeur(var::RevueDisponible, 0.0);
        if (Solo()) {
            bureau->hide();
            Sablier(false);
            MontrerJournalistes(true);
            Sablier(true);
            MontrerLancement();
        } else {
            MontrerJournalistes(false);
        }
    }
    Sablier(false);
}

AuxUrnes* PanneauElectoral() {
    Bureau* b = LeBureau();
    if (!b)
        return nullptr;
    if (auto* p = b->findChild<AuxUrnes*>())
        return p;
    auto* p = new AuxUrnes(b);
    p->setParent(b->centralWidget());
    p->hide();
    return p;
}

void MontrerJournalistes(bool finDePartie) {
    QWidget* j = ChargerEcran(QStringLiteral("journalistes"));
    if (!j)
        return;
    if (QWidget* photo = j->findChild<QWidget*>(QStringLiteral("photographes")))
        photo->setVisible(!finDePartie);
    if (QWidget* pont = j->findChild<QWidget*>(QStringLiteral("pont")))
        pont->setVisible(finDePartie);
    MontrerEcranModal(QStringLiteral("journalistes"));
}

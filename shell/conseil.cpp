#include "conseil.hpp"

#include <QLocale>

#include "bornes.hpp"
#include "leviers.hpp"
#include "membres.hpp"
#include "messages.hpp"
#include "pages.hpp"

namespace {

QString Texte(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

const pages::Ligne* LigneDe(int variable) {
    for (const pages::Page& p : pages::Pages())
        for (const pages::Ligne& l : p.lignes)
            if (l.variable == variable)
                return &l;
    return nullptr;
}

// A value as its page shows it, with its unit.
QString TexteValeur(const pages::Ligne& l, const Valeur& v) {
    const catalogue::Plage* plage = catalogue::PlageDe(l.variable);
    switch (l.controle) {
    case pages::Controle::Champ: {
        QString t = QLocale(QLocale::French).toString(Nombre(v), 'g', 12);
        return l.unite.empty() ? t : t + QLatin1Char(' ') + Texte(l.unite);
    }
    case pages::Controle::Curseur:
        return TexteCurseur(plage ? LireCurseur(v, *plage).valeur : int(Nombre(v)), l.unite);
    case pages::Controle::Case:
        return CaseCochee(v) ? QStringLiteral("oui") : QStringLiteral("non");
    case pages::Controle::Liste: {
        int i = plage ? PositionListe(v, *plage) : -1;
        return i >= 0 && i < l.NbItems() ? QStringLiteral("« %1 »").arg(Texte(l.items[size_t(i)]))
                                         : QStringLiteral("?");
    }
    }
    return {};
}

} // namespace

QStringList LignesDuPlan(const std::vector<ChangementLevier>& plan) {
    QStringList lignes;
    for (const ChangementLevier& c : plan) {
        const pages::Ligne* l = LigneDe(c.variable);
        if (!l)
            continue;
        const QString avant = TexteValeur(*l, c.avant), apres = TexteValeur(*l, c.apres);
        if (avant != apres)
            lignes << QStringLiteral("%1 : %2 → %3").arg(Texte(l->legende), avant, apres);
    }
    return lignes;
}

QString TexteDuConseil(const Membre& m) {
    QString texte = QString::fromUtf8(m.conseil) +
                    QStringLiteral("\n\nVoulez-vous que je la communique aux ministres concernés ?");
    const QStringList lignes = LignesDuPlan(PlanDePolitique(*m.politique));
    texte += lignes.isEmpty()
                 ? QStringLiteral("\n\nElle ne change aucun de vos leviers.")
                 : QStringLiteral("\n\nElle changerait :\n- ") + lignes.join(QStringLiteral("\n- "));
    return texte;
}

void ProposerPolitique(const Membre& m) {
    if (Question(QString::fromUtf8(m.titreConseil), TexteDuConseil(m), Icone::Aucune))
        AppliquerPolitique(*m.politique);
}

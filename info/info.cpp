#include "info.hpp"

#include "ABOUT.hpp"
#include "BILAN.hpp"
#include "CARRE.hpp"
#include "HISTORIQ.hpp"
#include "INFOS.hpp"
#include "POURQUOI.hpp"
#include "ecrans.hpp"

void InstallerFenetresInfo() {
    DefinirFabrique(QStringLiteral("historique"), [] { return new Historique; });
    for (const DescriptionIndicateurs& d : FenetresIndicateurs())
        DefinirFabrique(QString::fromLatin1(d.nom), [&d] { return new Indicateurs(d); });
    DefinirFabrique(QStringLiteral("Magique"), [] { return new Magique; });
    DefinirFabrique(QStringLiteral("About"), [] { return new About; });
    DefinirFabrique(QStringLiteral("Pourquoi"), [] { return new FenetrePourquoi; });
    DefinirFabrique(QStringLiteral("Bilan"), [] { return new FenetreBilan; });
}

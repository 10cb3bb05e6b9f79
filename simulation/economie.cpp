// The economy of one year: demand, supply and labour, prices and wages, exchange, public accounts.
#include <array>

#include "interne.hpp"

namespace qv {
namespace {

// Calibrated on the starting state of 1989 (see MODELE.md).
constexpr double PropensionConsommer = 0.8855;  // household consumption / disposable income
constexpr double PartInvestissement = 0.1985;   // private investment / GDP
constexpr double PartProfits = 0.36;            // profits / GDP
constexpr double PartSalaires = 0.51;           // labour cost / GDP
constexpr double TauxReel1989 = 5.55;
constexpr double TauxIndirect = 0.13;           // indirect taxes, share of GDP
constexpr double AutresRecettes = 0.008;        // public property income, share of GDP
constexpr double PartDistribuee = 0.5;          // share of after-tax profits reaching households
constexpr double AssietteProfits = 0.5;         // taxable share of gross profits
constexpr double Stocks = 0.0123;               // inventory building, share of GDP

// Yield of a tax rate: beyond 60 %, each extra point brings half a point (avoidance).
double TauxEffectif(double t) { return t <= 60 ? t : 60 + 0.5 * (t - 60); }

// Cost of the policy choices for the budget, % of GDP, relative to the choices of 1989.
double CoutChoix(const Etat& e, int p) {
    auto c = [&](int k) { return static_cast<int>(std::lround(e.v(k, p))); };
    double s = 0;
    if (c(176) == 0) s -= 0.9;   // demilitarisation
    if (c(178) == 1) s -= 0.2;   // no more aid
    if (c(179) == 2) s -= 0.1;   // no prisons
    if (c(179) == 0) s += 0.02;
    if (c(180) == 0) s -= 0.05;
    if (c(181) == 0) s += 0.05;
    if (c(181) == 2) s -= 0.05;
    if (c(185) == 1) s += 0.05;  // price inspectors
    if (c(186) == 0) s -= 0.4;   // farm subsidies
    if (c(187) == 0) s += 0.05;
    if (c(192) == 0) s -= 0.15;  // culture
    return s / 100;
}

double Choix(const Etat& e, int k, int p = 0) { return std::lround(e.v(k, p)); }

} // namespace

std::string NomPremierAuPouvoir(const Etat& e) {
    return e.textes[EquipeAuPouvoir(e) == 0 ? var::NomPremier1 : var::NomPremier2][0];
}

void CalculerEconomie(Etat& e) {
    auto P = [&](int k) { return e.v(k, 1); };  // last year's results
    auto A = [&](int k) { return e.v(k, 2); };  // last year's levers
    auto L = [&](int k) { return e.v(k, 0); };  // this year's levers
    double annee = e.v(var::Annee);

    // Draws made every year in the same order, so the sequence never depends on the path.
    double bruitProductivite = e.alea.Normale(), bruitSalaires = e.alea.Normale(), bruitPrix = e.alea.Normale(),
           bruitChange = e.alea.Normale(), bruitBourse = e.alea.Normale();

    // --- Last year ---------------------------------------------------------------------
    double pib0 = std::max(P(n::pib), 1.0), pibv0 = std::max(P(n::pibv), 1.0), idp0 = std::max(P(n::idp), 1e-6);
    double chh0 = std::max(P(iv::ConsoMenages), 1.0);
    double pub0 = std::max(P(n::cons) - chh0, 1.0);
    double ipub0 = std::max(A(n::dpin), 0.1);
    double ipriv0 = std::max(P(n::fbcf) - ipub0, 1.0);
    double expo0 = std::max(P(n::expo), 1.0), impo0 = std::max(P(n::impo), 1.0);
    double stocks0 = P(n::pib) - P(n::cons) - P(n::fbcf) - P(n::expo) + P(n::impo);
    double pac0 = std::max(P(n::pac), 0.01), paoc0 = std::max(P(n::paoc), 0.01), u0 = P(n::tcho);
    double salaire0 = std::max(P(iv::SalaireMoyen), 1.0), msal0 = std::max(P(n::msal), 1e-3);
    double pie0 = P(iv::InflationAnticipee), inf0 = P(n::inf), g0 = P(n::cpib);
    double ecart0 = P(iv::EcartProduction);
    double soldeExterieur0 = Borne(P(n::tdex), -10, 10);
    double h0 = HeuresAnnuelles(A(n::dht), A(n::nsv)), h = HeuresAnnuelles(L(n::dht), L(n::nsv));

    // --- Supply: productivity, labour force, equilibrium unemployment -------------------
    double tinv0 = P(n::tinv), psyk0 = P(n::psyk), confiance0 = P(iv::Confiance);
    double gA = 1.4 + 0.10 * (tinv0 - 21) + 0.12 * Borne(L(n::scol) - 16, -4, 4) + 0.03 * (psyk0 - 50) -
                0.015 * (L(n::dena) - 15) + 0.25 * bruitProductivite;
    if (Choix(e, 183) == 0)
        gA -= 0.1;  // rationed credit
    // Idle capacity is not renewed, a boom brings new machines: potential follows output.
    gA += 0.1 * Borne(ecart0, -20, 5);
    gA = Borne(gA, -1.5, 4.0);
    // Shorter hours raise output per hour: a job loses only half of the hours cut.
    double productivite = std::max(P(iv::Productivite), 1.0) * (1 + gA / 100) * std::sqrt(h / h0);
    double pac = e.v(n::pac);
    double population = std::max(e.v(n::Population), 0.01);
    double departs = ActifsPossibles(e, 0, population, annee) - ActifsPossibles(e, 2, population, annee);

    double smic = L(n::smic);
    double generosite = L(n::allocChomage) * L(n::couvChomeurs) / 100;
    double ustarStruct = 9.0 + 3.0 * (generosite - 0.495) + 10 * (Ratio(smic, salaire0, 0.584) - 0.584) +
                         0.06 * (L(n::cspa) - 43.4) + 0.04 * (L(n::cssa) - 18.2) + 0.04 * (L(n::isal) - 20);
    if (Choix(e, 191) == 0)
        ustarStruct -= 0.3;
    double ustar = Borne(0.9 * Borne(ustarStruct, 2.5, 16) + 0.1 * u0, 2.5, 18);

    // --- Expectations, rates, exchange -------------------------------------------------
    // Adaptive, anchored on foreign prices as long as the franc is tied to them.
    double pie = Borne(0.5 * inf0 + 0.3 * pie0 + 0.2 * (0.6 * e.v(n::tfmo) + 1.0), -5, 60);
    double taux = L(n::tint), tauxReel = taux - pie;
    double tcc = std::max(L(n::tcc), 0.01), tcc0 = std::max(A(n::tcc), 0.01);
    double tdev = (tcc / tcc0 - 1) * 100;
    // Foreign prices in dollars: high-inflation currencies lose value, so they rise less than
    // the world's mean inflation.
    double tfmo = 0.6 * e.v(n::tfmo) + 1.0;
    double inflImport = Borne(((1 + tfmo / 100) * (tcc / tcc0) - 1) * 100, -50, 300);
    // The reference rate follows the inflation gap and the external balance.
    double tcre = P(n::tcre) * (1 + (pie - tfmo) / 100) * (1 - 0.1 * soldeExterieur0 / 100) * std::exp(0.01 * bruitChange);
    tcre = Borne(tcre, 0.05, 1e6);
    double surevaluation = Borne((tcre - tcc) / tcre * 100, -500, 100);
    double dlcomp0 = std::log(Ratio(P(iv::Competitivite), e.v(iv::Competitivite, 2), 1));

    // --- Wages ---------------------------------------------------------------------------
    // A minimum wage raised faster than the norm pushes up the whole scale; one left behind bites less.
    double poussee = Borne(std::log(Ratio(smic, std::max(A(n::smic), 1.0), 1)) * 100 - (pie + gA), -100, 400);
    // Wages follow productivity and catch up when the labour share falls below its 1989 level.
    double partSalaires0 = Ratio(msal0 * (1 + A(n::cspa) / 100), pib0, PartSalaires);
    double gSal = pie + gA + 20 * (PartSalaires - partSalaires0) -
                  0.5 * Borne(u0 - P(iv::ChomageEquilibre), -4, 4) +
                  (poussee > 0 ? 0.3 : 0.1) * poussee + 0.25 * (inf0 - pie0) +
                  0.3 * (L(n::cssa) - A(n::cssa)) + 0.3 * bruitSalaires;
    gSal = Borne(gSal, -3, 300);  // pay is seldom cut
    double salaire = std::max(salaire0 * (1 + gSal / 100), 1.15 * smic);
    // Labour made dearer by the levers, above all at the bottom of the scale, is replaced by
    // machines: the same output needs fewer jobs, for good.
    double substitution = std::pow((1 + L(n::cspa) / 100) / (1 + A(n::cspa) / 100), 0.2) *
                          std::pow(Borne(Ratio(smic / salaire, A(n::smic) / salaire0, 1), 0.2, 5), 0.1);
    productivite *= Borne(substitution, 0.98, 1.02);  // machines come slowly
    double pibPotentiel = productivite * pac * (1 - ustar / 100);

    // --- Demand, employment and prices, solved together ---------------------------------
    double interets0 = 0;
    {
        double moyenne = 0;
        for (int p = 2; p <= 6; ++p)
            moyenne += e.v(n::tint, p);
        interets0 = std::max(P(iv::Dette), 0.0) * (0.25 * taux + 0.75 * moyenne / 5) / 100;
        // Beyond that the Treasury could not borrow to pay: it defaults (below).
        interets0 = std::min(interets0, 0.15 * pib0);
    }
    double coutChoix = CoutChoix(e, 0);
    double publique = std::max(L(n::dpso) + coutChoix * pib0, 0.0);
    double yd0 = std::max(P(iv::RevenuDisponible), 1.0);
    // Reserves flowing in under a fixed rate ease credit, and so does a Treasury that repays its
    // lenders; outflows and deficits tighten it.
    double liquidite = Borne((P(iv::Reserves) - e.v(iv::Reserves, 2) + P(n::dfpu)) / pib0, -0.1, 0.3);

    double infl = pie, gY = 0.5 * g0 + 1, pibN = pib0, emploi = paoc0, msal = msal0, mpf = P(n::mpf);
    double gC = 0, gI = 0, gX = 0, gM = 0, gG = 0, gIp = 0, stocks = 0, excedent = 0, Y = pibv0;
    double alloc = 0, pensions = 0, familles = 0, prso = 0, yd = yd0, inflExport = 0;
    double cstar = PropensionConsommer;
    for (int iteration = 0; iteration < 6; ++iteration) {
        double prix = 1 + infl / 100;
        Y = pibv0 * (1 + gY / 100);
        // Jobs follow output with a lag; those the levers send away leave their jobs at once.
        double depart = paoc0 + departs * paoc0 / pac0;
        emploi = Borne(depart + 0.7 * (Y / productivite - depart), 0.3 * pac, 0.975 * pac);
        double chomeurs = pac - emploi;
        msal = salaire * 12 * emploi / 1000;
        alloc = L(n::allocChomage) * smic * 12 * L(n::couvChomeurs) / 100 * chomeurs / 1000;
        pensions = L(n::niveauRetraites) * smic * 12 * L(n::couvRetraites) / 100 * e.v(iv::Retraites) / 1000;
        familles = L(n::prestMenage) * 12 * e.v(iv::Menages) / 1000;
        prso = alloc + pensions + familles;
        pibN = pib0 * (1 + gY / 100) * prix;
        mpf = std::max(pibN * (1 - TauxIndirect) - msal * (1 + L(n::cspa) / 100), 0.02 * pibN);
        yd = msal * (1 - L(n::cssa) / 100) * (1 - TauxEffectif(L(n::isal)) / 100) + prso +
             PartDistribuee * mpf * (1 - AssietteProfits * TauxEffectif(L(n::ipro)) / 100) + 0.4 * interets0;
        yd = std::max(yd, 0.05 * pibN);

        // Households: income, with an error correction towards a propensity that savers and the
        // gloomy lower; they smooth over the cycle, spending more of an income below normal.
        cstar = Borne(PropensionConsommer * (1 - 0.004 * (tauxReel - TauxReel1989)) * (1 - 0.006 * ecart0) *
                          (1 + 0.001 * (psyk0 - 58)) * (1 + 0.3 * liquidite),
                      0.6, 1.0);
        double gYDr = std::log(yd / yd0 / prix);
        gC = Borne(std::exp(0.6 * gYDr + 0.35 * std::log(cstar * yd0 / chh0)) - 1, -0.15, 0.15);

        // Firms: expected demand (idle capacity is expected to fill again), profits, the real
        // rate, confidence and the state's share.
        double gAttendu = (0.5 * g0 + 0.5 * (gA + 0.45) - 0.15 * ecart0) / 100;
        double partProfits = Ratio(P(n::mpf), pib0, PartProfits);
        double cible = PartInvestissement * std::pow(std::max(partProfits, 0.01) / PartProfits, 0.6) *
                       std::exp(-0.035 * (tauxReel - TauxReel1989)) * (1 + 0.005 * (confiance0 - 62)) *
                       (1 - 0.006 * (L(n::dena) - 15)) * (1 + 0.5 * liquidite);
        cible = std::max(cible, 0.01);
        gI = Borne(std::exp(std::log(1 + gAttendu) + 0.3 * std::log(cible / (ipriv0 / pib0)) -
                            0.01 * (tauxReel - P(n::tirf))) - 1,
                   -0.35, 0.35);
        gIp = Borne(std::max(L(n::dpin), 0.0) / ipub0 / prix - 1, -0.99, 100);
        gG = Borne(publique / pub0 / prix - 1, -0.99, 100);
        double stocksN = pib0 * prix * Borne(Stocks + 0.15 * (gY - (gA + 0.45)) / 100, -0.02, 0.04);
        double contribStocks = (stocksN / prix - stocks0) / pib0;
        stocks = stocksN;

        // Foreign trade: markets and price competitiveness, now and last year.
        double dlcomp = std::log((1 + tfmo / 100) * (tcc / tcc0) / prix);
        double gMonde = (e.v(iv::DemandeMondiale) / std::max(e.v(iv::DemandeMondiale, 1), 1e-6) - 1) * 100;
        double effetPrix = (0.4 * dlcomp + 0.6 * dlcomp0) * 100;
        // Newcomers to world trade take about 1.5 point of market share a year; an economy already
        // very open finds fewer new markets.
        gX = gMonde - 1.5 + 0.6 * effetPrix - 0.3 * std::max(0.0, ecart0) - 20 * (expo0 / pib0 - 0.228);
        gX = Borne(gX, -30, 35) / 100;
        double dd0 = chh0 + pub0 + ipriv0 + ipub0 + stocks0;
        double contribInterne = chh0 * gC + pub0 * gG + ipriv0 * gI + ipub0 * gIp + contribStocks * pib0;
        // Imports serve final demand, exports included for their imported content.
        double gFinale = Ratio(contribInterne + 0.35 * expo0 * gX, dd0 + 0.35 * expo0) * 100;
        // A country that earns much abroad spends more abroad.
        gM = 1.9 * gFinale - 0.4 * effetPrix + 0.4 * std::max(0.0, ecart0) + 0.3 * soldeExterieur0 -
             20 * (impo0 / pib0 - 0.232);
        if (Choix(e, 182) == 0)
            gM -= 0.5;  // exchange controls
        gM = Borne(gM, -30, 40) / 100;

        double gDemande = (contribInterne + expo0 * gX - impo0 * gM) / pib0 * 100;
        double Ydemande = std::max(pibv0 * (1 + gDemande / 100), 0.5 * pibv0);
        // Beyond capacity, demand spills over into imports.
        double tension = Ydemande / pibPotentiel - 1;
        double Yoffre = tension > 0 ? pibPotentiel * (1 + 0.04 * std::tanh(tension / 0.04)) : Ydemande;
        Yoffre = std::max(Yoffre, 0.88 * pibv0);
        excedent = std::max(Ydemande - Yoffre, 0.0);
        double gYnouveau = (Yoffre / pibv0 - 1) * 100;
        double ecart = (Yoffre / pibPotentiel - 1) * 100;

        // Prices: expectations, unit labour costs, import prices, tensions, a franc far from its
        // reference (prices drift back to parity), price controls.
        double Ytmp = pibv0 * (1 + gYnouveau / 100);
        double ulc = std::log(Ratio(msal * (1 + L(n::cspa) / 100) / Ytmp, msal0 * (1 + A(n::cspa) / 100) / pibv0, 1)) * 100;
        double inflNouvelle = pie + 0.40 * (ulc - pie) + 0.20 * (inflImport - pie) + 0.25 * ecart +
                              0.15 * (ecart - ecart0) + 0.1 * soldeExterieur0 - 0.03 * surevaluation +
                              0.3 * bruitPrix;
        if (Choix(e, 185) == 1)
            inflNouvelle -= Choix(e, 185, 2) == 1 ? 0.3 : 1.2;
        else if (Choix(e, 185, 2) == 1)
            inflNouvelle += 1.0;  // prices freed catch up
        inflNouvelle = Borne(inflNouvelle, -8, 60);
        infl = 0.5 * infl + 0.5 * inflNouvelle;
        gY = 0.5 * gY + 0.5 * gYnouveau;
        inflExport = 0.6 * infl + 0.4 * inflImport;
    }
    double prix = 1 + infl / 100;
    Y = pibv0 * (1 + gY / 100);
    double ecart = (Y / pibPotentiel - 1) * 100;

    // --- Accounts of the year ------------------------------------------------------------
    double chh = chh0 * (1 + gC) * prix;
    double ipriv = ipriv0 * (1 + gI) * prix;
    double ipub = std::max(L(n::dpin), 0.0);
    double expo = expo0 * (1 + gX) * (1 + inflExport / 100);
    double impo = impo0 * (1 + gM) * (1 + inflImport / 100) + excedent * (pib0 / pibv0) * prix;
    double pib = chh + publique + ipriv + ipub + stocks + expo - impo;
    if (pib < 0.2 * pib0 * prix) {  // extreme import prices: the books still balance
        impo -= 0.2 * pib0 * prix - pib;
        pib = 0.2 * pib0 * prix;
    }
    impo = std::max(impo, 0.0);
    double idp = idp0 * prix;
    mpf = std::max(pib * (1 - TauxIndirect) - msal * (1 + L(n::cspa) / 100), 0.02 * pib);
    double coutSalarial = msal * (1 + L(n::cspa) / 100);

    e.v(n::pib) = pib;
    e.v(n::pibv) = Y;
    e.v(n::cpib) = gY;
    e.v(n::inf) = infl;
    e.v(n::idp) = idp;
    e.v(iv::ConsoMenages) = chh;
    e.v(n::cons) = chh + publique;
    e.v(n::conv) = (chh + publique) / (idp / 100);
    e.v(n::fbcf) = ipriv + ipub;
    e.v(n::fbcv) = (ipriv + ipub) / (idp / 100);
    e.v(n::tinv) = Ratio(ipriv + ipub, pib) * 100;
    e.v(n::expo) = expo;
    e.v(n::impo) = impo;
    e.v(n::solx) = expo - impo;
    e.v(n::tdex) = Ratio(expo - impo, pib) * 100;
    e.v(iv::Deflateur) = pib / Y * 100;
    e.v(iv::Competitivite) = P(iv::Competitivite) * (1 + tfmo / 100) * (tcc / tcc0) / prix;

    // Labour market.
    double emploiFinal = emploi;
    e.v(n::paoc) = emploiFinal;
    e.v(n::chom) = pac - emploiFinal;
    e.v(n::tcho) = Ratio(pac - emploiFinal, pac) * 100;
    e.v(n::dft) = emploiFinal * h / 1000;
    e.v(n::oft) = pac * h / 1000;
    e.v(n::dpro) = (Ratio(Y / (emploiFinal * h), pibv0 / (paoc0 * h0), 1) - 1) * 100;
    e.v(iv::Productivite) = productivite;
    e.v(iv::ChomageEquilibre) = ustar;
    e.v(iv::PibPotentiel) = pibPotentiel;
    e.v(iv::EcartProduction) = ecart;

    // Incomes.
    e.v(iv::SalaireMoyen) = salaire;
    e.v(n::msal) = msal;
    e.v(n::mpf) = mpf;
    e.v(n::tapa) = Ratio(coutSalarial, coutSalarial + mpf) * 100;
    e.v(n::pasm) = (salaire / salaire0 / prix - 1) * 100;
    e.v(iv::RevenuDisponible) = yd;

    // Public accounts.
    double fisc = Choix(e, 184) == 0 ? 1.04 : 1.0;  // tax inspectors find more
    double coso = (TauxEffectif(L(n::cspa)) + TauxEffectif(L(n::cssa))) / 100 * msal;
    double impotSalaires = TauxEffectif(L(n::isal)) / 100 * msal * (1 - L(n::cssa) / 100) * fisc;
    double impotProfits = TauxEffectif(L(n::ipro)) / 100 * AssietteProfits * mpf * fisc;
    double recettes = coso + impotSalaires + impotProfits + (TauxIndirect + AutresRecettes) * pib;
    double depenses = ipub + L(n::dpso) + prso + interets0 + coutChoix * pib;
    depenses = std::max(depenses, 0.0);
    e.v(n::coso) = coso;
    e.v(n::rpto) = recettes;
    e.v(n::dpto) = depenses;
    e.v(n::dfpu) = recettes - depenses;
    e.v(n::prso) = prso;
    e.v(n::socq) = coso - prso;
    e.v(n::allocFamiliales) = familles;
    // A debt above three years of output is not repaid: the state defaults down to that.
    double dette = std::max(P(iv::Dette) - (recettes - depenses), 0.0);
    bool defaut = dette > 3 * pib;
    e.v(iv::Dette) = std::min(dette, 3 * pib);

    // Money and exchange.
    e.v(iv::InflationAnticipee) = pie;
    e.v(n::tirf) = tauxReel;
    e.v(n::tcre) = tcre;
    e.v(n::etc) = surevaluation;
    e.v(n::tdev) = tdev;
    bool controle = Choix(e, 182) == 0;
    // Capital moves when the rate gap moves, and flees a franc held far above its reference.
    double differentiel = taux - e.v(n::ttmo), differentiel0 = A(n::tint) - P(n::ttmo);
    double flux = (expo - impo) + (controle ? 0.4 : 1.0) * pib *
                                      (0.005 * (differentiel - differentiel0) + 0.001 * differentiel -
                                       0.002 * std::max(0.0, surevaluation - 5));
    e.v(iv::Reserves) = std::max(P(iv::Reserves) + flux, 0.0);
    e.v(iv::PositionExterieure) = P(iv::PositionExterieure) + (expo - impo);
    double privatisation = A(n::dena) - L(n::dena);
    double bourse = 0.8 * std::log(Ratio(mpf, std::max(P(n::mpf), 1e-6), 1)) - 0.04 * (taux - A(n::tint)) +
                    0.01 * gY + 0.003 * privatisation + 0.1 * bruitBourse;
    e.v(n::bour) = std::max(P(n::bour) * std::exp(Borne(bourse, -0.6, 0.6)), 1.0);

    // Business confidence and the nation's morale move slowly towards what the year says.
    double chocs = 0;
    if (Choix(e, 183) == 0) chocs -= 3;
    if (Choix(e, 184) == 0) chocs -= 3;
    if (Choix(e, 185) == 1) chocs -= 5;
    if (Choix(e, 191) == 0) chocs += 2;
    if (Choix(e, 182) == 0) chocs -= 2;
    if (e.v(iv::Reserves) <= 0) chocs -= 15;
    if (defaut) chocs -= 20;
    double cibleConfiance = 62 + 3 * (gY - 2.5) - 0.6 * (L(n::ipro) - 39) - 0.5 * (L(n::cspa) - 43.4) -
                            0.3 * (L(n::dena) - 15) - 2 * std::max(0.0, tauxReel - 6) -
                            0.3 * std::max(0.0, surevaluation - 10) - 0.1 * std::max(0.0, -surevaluation - 30) + chocs;
    e.v(iv::Confiance) = Borne(0.6 * confiance0 + 0.4 * Borne(cibleConfiance, 0, 100), 0, 100);
    double cibleMoral = 58 + 2 * (gY - 2.5) - 1.5 * (e.v(n::tcho) - 9.6) + 0.5 * Borne(e.v(n::pasm), -20, 20) -
                        0.4 * (L(n::isal) - 20) - 5 * (generosite - 0.495) - 0.3 * (HeuresLegales(L(n::dht)) - 39);
    e.v(n::psyk) = Borne(0.6 * psyk0 + 0.4 * Borne(cibleMoral, 0, 100), 0, 100);
}

} // namespace qv

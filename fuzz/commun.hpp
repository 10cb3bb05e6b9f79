// What every fuzz target does once a file has been accepted: play a few years and check that
// the state stays finite, as a game would go on after loading it.
#pragma once

#include <cmath>
#include <cstdlib>

#include "etat.hpp"

namespace fuzz {

inline void JouerQuelquesAnnees(qv::Etat e) {
    for (int annee = 0; annee < 3; ++annee) {
        qv::AvancerAnnee(e);
        for (int k = 0; k < qv::NbVariables; ++k)
            for (int p = 0; p < qv::NbPeriodes; ++p)
                if (!qv::EstTexte(k) && !std::isfinite(e.nombres[k][p]))
                    std::abort();
        for (int16_t r : e.reactions)
            if (r < 1 || r > 473 || r % 100 == 0 || r % 100 == 48 || r % 100 > 73)
                std::abort();
    }
}

} // namespace fuzz

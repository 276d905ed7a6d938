// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// libFuzzer target: any sequence of the four events, with any cell index, through the rules, checked
// against the plain-array model after every event.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/game.h"
#include "reference_model.h"
#include "rules_comparison.h"

// Each pair of bytes is one event: the first picks the event (mostly clicks), the second the cell index,
// shifted so that indices below 0 and above 143 occur too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::Game rules;
    ReferenceModel model;
    std::string fault;
    for (std::size_t at = 0; at + 1 < size && fault.empty(); at += 2) {
        const auto i = static_cast<game::CellIndex>(static_cast<int>(data[at + 1]) - 56);
        switch (data[at] % 8) {
            case 0:
                rules.startUp();
                model.startUp();
                fault = rulesDifference(rules, model);
                break;
            case 1:
                rules.newGame();
                model.newGame();
                fault = rulesDifference(rules, model);
                break;
            case 2:
                fault = moveOverBoth(rules, model, i);
                break;
            default:
                fault = clickBoth(rules, model, i);
                break;
        }
    }
    if (!fault.empty()) {
        std::fprintf(stderr, "the rules differ from the model: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

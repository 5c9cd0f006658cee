// The numbers of the source-name stack: the id is equal for stacks of the
// same names however the stack got there and however often it changed
// between looks; the version is another one after every push and pop.
#include "base/positions.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace mekro;

TEST(Positions, ChainIdFollowsTheNamesAndTheVersionEveryChange) {
    // Steps: a name is pushed, "-" pops, "?" looks at the numbers.
    const std::vector<std::vector<std::string>> runs = {
        {"?", "a", "?", "b", "?", "-", "?", "-", "?"},
        {"a", "b", "-", "-", "?", "a", "?"},              // changed and back between looks
        {"a", "b", "-", "c", "?", "-", "b", "?"},         // two changes, one look
        {"a", "?", "a", "?", "-", "?", "-", "-", "?"},   // the same name twice; popped past empty
        {"ab", "?", "-", "a", "b", "?", "-", "-", "?"},  // names do not run together
        {"a", "b", "c", "d", "e", "f", "?", "-", "?"},   // a sixth push is refused
    };
    for (const auto& steps : runs) {
        Positions pos;
        std::map<std::vector<std::string>, unsigned> ids;
        std::set<std::uint64_t> versions;
        std::vector<std::string> model;
        bool changed = true;
        for (const std::string& s : steps) {
            if (s != "?") {
                if (s == "-" && !model.empty()) model.pop_back();
                if (s != "-" && model.size() < MAX_LEVELS) model.push_back(s);
                s == "-" ? pos.pop_source_file() : pos.push_source_file(s);
                changed = true;
                continue;
            }
            ASSERT_EQ(pos.chain(), model);
            const unsigned id = pos.chain_id();
            if (model.empty()) {
                EXPECT_EQ(id, 0u);
            }
            EXPECT_EQ(ids.try_emplace(model, id).first->second, id);
            for (const auto& [names, other] : ids) {
                if (names != model) {
                    EXPECT_NE(other, id) << names.size() << " names";
                }
            }
            EXPECT_EQ(versions.insert(pos.chain_version()).second, changed);
            changed = false;
        }
    }
}

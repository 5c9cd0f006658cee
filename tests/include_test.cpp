// The folders of a list such as MEKRO_INCLUDE's, and those of mekro's own
// library, as locations for #include <name>: where one item ends, and how a
// name is put after it.
#include "driver/include.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mekro;

TEST(ListedIncludes, ItemsInOrderEmptyOnesLeftOut) {
    const struct {
        const char* list;
        std::vector<std::string> locations;
    } cases[] = {
        {"", {}},
        {";", {}},
        {"inc", {"inc/%s"}},
        {";a;;b;", {"a/%s", "b/%s"}},
        // A folder's name ending in either slash takes the name as it is.
        {"C:\\asm\\inc;D:/lib/;inc\\", {"C:\\asm\\inc/%s", "D:/lib/%s", "inc\\%s"}},
        // Blanks belong to the names; a "%s" in one is no place for the name.
        {" a ; b", {" a /%s", " b/%s"}},
        {"p%sq;%", {"p%sq/%s", "%/%s"}},
    };
    for (const auto& c : cases) EXPECT_EQ(listed_includes(c.list), c.locations) << '"' << c.list << '"';
}

// mekro's own library: share/mekro/include above the program's folder (an
// installed program), then beside it (the build folder); nowhere when the
// folder is not known.
TEST(LibraryIncludes, InstalledThenBuildFolder) {
    EXPECT_EQ(library_includes("/usr/local/bin"),
              (std::vector<std::string>{"/usr/local/bin/../share/mekro/include/%s",
                                        "/usr/local/bin/share/mekro/include/%s"}));
    EXPECT_EQ(library_includes("C:\\mekro"),
              (std::vector<std::string>{"C:\\mekro/../share/mekro/include/%s", "C:\\mekro/share/mekro/include/%s"}));
    EXPECT_TRUE(library_includes("").empty());
}

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace vornask {

// Looks at the XML of a workbook's part before Qt's reader does, for what would make that
// reader slow on a hostile file: it checks each attribute of a tag against all the others of
// it, so a tag of many thousand attributes takes seconds, however small the file. A tag with
// more than MaxAttributes is refused before the reader sees it. The XML is looked at piece by
// piece as it is inflated, a tag, a comment or a quoted value running on from one to the next.
// Only UTF-8 is read, the encoding every program that writes workbooks uses.
class MarkupGuard {
public:
    // Excel writes a dozen on its busiest tags, with their namespaces.
    static constexpr int MaxAttributes = 64;

    // Whether the piece, after those before it, may go to the reader.
    bool passes(const QByteArray& piece);

private:
    enum class State {
        Text,
        Open,    // after "<"
        Bang,    // after "<!"
        Dash,    // after "<!-"
        Tag,     // inside a tag, outside its values
        Value,   // inside a quoted value of a tag
        Comment, // inside "<!-- -->"
        Data,    // inside "<![CDATA[ ]]>"
        Question // inside "<? ?>"
    };

    bool step(char c);

    State state_ = State::Text;
    char quote_ = 0;
    int attributes_ = 0;
    int closing_ = 0; // "-" or "]" just before, in a comment or CDATA; "?" in "<? ?>"
    bool first_ = true;
};

} // namespace vornask

// SPDX-License-Identifier: MIT
#include "markup_guard.h"

#include <cstring>

namespace vornask {

// Scans the bytes with a small state machine whose state lives in members, so a tag or comment cut
// between two pieces resumes where it stopped. passes() skips bytes that cannot change the state
// and gives the rest to step(), which alone changes it. Pieces must come in order, and as nothing
// resets the state, each part needs its own guard.
bool MarkupGuard::passes(const QByteArray& piece) {
    if (first_ && !piece.isEmpty()) {
        first_ = false;
        // A byte-order mark of UTF-16, or a zero byte beside the first "<".
        if (piece.startsWith("\xFF\xFE") || piece.startsWith("\xFE\xFF") ||
            (piece.size() > 1 && (piece[0] == '\0' || piece[1] == '\0')))
            return false;
    }
    const char* at = piece.constData();
    const char* const end = at + piece.size();
    while (at < end) {
        // Text and quoted values, the most of a part, go by in one search each.
        if (state_ == State::Text || state_ == State::Value) {
            const char wanted = state_ == State::Text ? '<' : quote_;
            const void* found = std::memchr(at, wanted, std::size_t(end - at));
            if (!found)
                return true;
            // Stops on the byte found, not past it, so that step() sees it and changes state.
            at = static_cast<const char*>(found);
        } else if (state_ == State::Tag) {
            // Names between what counts.
            while (at < end && *at != '"' && *at != '\'' && *at != '=' && *at != '>')
                ++at;
            if (at == end)
                return true;
        }
        if (!step(*at++))
            return false;
    }
    return true;
}

bool MarkupGuard::step(char c) {
    switch (state_) {
    case State::Text:
        if (c == '<')
            state_ = State::Open;
        return true;
    case State::Open:
        attributes_ = 0;
        closing_ = 0;
        if (c == '!') {
            state_ = State::Bang;
            return true;
        }
        if (c == '?') {
            state_ = State::Question;
            return true;
        }
        state_ = State::Tag;
        // The character is already part of the tag: in "<>" it must close it at once.
        return step(c);
    case State::Bang:
        // "<!--", "<![CDATA[", or a declaration, which the reader refuses as it comes.
        state_ = c == '-' ? State::Dash : c == '[' ? State::Data : State::Tag;
        return true;
    case State::Dash:
        // The reader refuses anything but a comment here.
        state_ = c == '-' ? State::Comment : State::Tag;
        return true;
    case State::Comment:
        // Tested before the count is updated: in "-->" the dashes make it 2, then ">" ends the
        // comment.
        if (c == '>' && closing_ >= 2)
            state_ = State::Text;
        closing_ = c == '-' ? closing_ + 1 : 0;
        return true;
    case State::Data:
        if (c == '>' && closing_ >= 2)
            state_ = State::Text;
        closing_ = c == ']' ? closing_ + 1 : 0;
        return true;
    case State::Question:
        if (c == '>' && closing_ > 0)
            state_ = State::Text;
        closing_ = c == '?' ? 1 : 0;
        return true;
    case State::Tag:
        if (c == '"' || c == '\'') {
            quote_ = c;
            state_ = State::Value;
        } else if (c == '=') {
            // Counts equals signs outside quotes: the 64th passes, the 65th refuses the piece.
            return ++attributes_ <= MaxAttributes;
        } else if (c == '>') {
            state_ = State::Text;
        }
        return true;
    case State::Value:
        // Only the quote that opened the value ends it, so ">" or "=" inside counts for nothing.
        if (c == quote_)
            state_ = State::Tag;
        return true;
    }
    return true;
}

} // namespace vornask

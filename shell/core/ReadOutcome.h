#pragma once

#include <QString>

#include <optional>

namespace shell {

// What reading a saved file back gave: its values, or why not.
template <typename T>
struct ReadOutcome
{
    std::optional<T> value;
    // Without a value: the reason in one line the user can read.
    QString refusal;
    // Without a value: whether the file has this format's shape all the same (a damaged or
    // truncated file of ours), so that its reason is the one to show rather than "not ours".
    bool recognised = false;

    static ReadOutcome read(T v) { return {std::move(v), {}, false}; }
    static ReadOutcome refused(const QString &reason, bool recognised) { return {std::nullopt, reason, recognised}; }
};

} // namespace shell

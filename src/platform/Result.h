#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace platform {

// What went wrong, in the words of the part that failed.
struct Failure {
    QString description;
};

// The outcome of an operation that either gives a value or fails with a
// description, the way the components report errors to their callers.
template <typename T>
class Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    T &value() { return std::get<T>(m_state); }
    const T &value() const { return std::get<T>(m_state); }
    T takeValue() { return std::move(std::get<T>(m_state)); }

    QString description() const { return ok() ? QString() : std::get<Failure>(m_state).description; }

private:
    std::variant<T, Failure> m_state;
};

template <>
class Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failure(std::move(failure)) {}

    bool ok() const { return !m_failure.has_value(); }
    explicit operator bool() const { return ok(); }
    QString description() const { return m_failure ? m_failure->description : QString(); }

private:
    std::optional<Failure> m_failure;
};

using Status = Result<void>;

} // namespace platform

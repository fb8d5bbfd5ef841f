#pragma once

#include "NetworkError.h"

#include <utility>
#include <variant>

namespace QuillfernKit {

// Either the record a request asked for or why it failed.
template <class T> class NetworkResult
{
public:
    NetworkResult(T value) : m_content(std::move(value)) {}
    NetworkResult(NetworkError error) : m_content(std::move(error)) {}

    bool isSuccess() const { return std::holds_alternative<T>(m_content); }
    const T &value() const { return std::get<T>(m_content); }
    const NetworkError &error() const { return std::get<NetworkError>(m_content); }

private:
    std::variant<T, NetworkError> m_content;
};

} // namespace QuillfernKit

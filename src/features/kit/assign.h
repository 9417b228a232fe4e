#pragma once

namespace yorvane {

// Sets a published field; true when its value changed, so that views hear only of real changes.
template <class T> bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace yorvane

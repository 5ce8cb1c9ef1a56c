#pragma once
/// A plain record of a name and two flags. Nothing in the game creates one; it is part of the framework's vocabulary.

#include <string>

class tagNamedFlags {
public:
    std::string strName;
    bool bFirst = false;
    bool bSecond = false;

    explicit tagNamedFlags(std::string name) : strName(std::move(name)) {}
};

#pragma once
#include <string>

#include "engine/services/Resources.h"

// Stands a test's own object template in at a resource path until the end of the scope.
class ScopedTemplate {
public:
    ScopedTemplate(std::string path, engine::Resources::Factory factory)
        : path_(std::move(path)), previous_(engine::Resources::SwapTemplate(path_, std::move(factory))) {}
    ~ScopedTemplate() { engine::Resources::SwapTemplate(path_, std::move(previous_)); }
    ScopedTemplate(const ScopedTemplate&) = delete;
    ScopedTemplate& operator=(const ScopedTemplate&) = delete;

private:
    std::string path_;
    engine::Resources::Factory previous_;
};

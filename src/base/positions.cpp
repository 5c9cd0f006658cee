#include "base/positions.hpp"

namespace mekro {

void Positions::pushSourceFile(const std::string& name) {
    if (sf_name_.size() >= MAX_LEVELS) return;  // only the refused sixth #include gets here
    sf_name_.push_back(name);
    chain_changed();
}

void Positions::popSourceFile() {
    if (!sf_name_.empty()) sf_name_.pop_back();
    chain_changed();
}

void Positions::chain_changed() {
    dirty_ = true;
    // Names end in a NUL each, so two stacks give one key only when they
    // hold the same names.
    std::string key;
    for (const std::string& n : sf_name_) {
        key += n;
        key += '\0';
    }
    const auto next = static_cast<unsigned>(chain_ids_.size());
    chain_id_ = chain_ids_.try_emplace(std::move(key), next).first->second;
}

const std::string& Positions::getSourceFile() {
    if (dirty_) {
        sourcePedigree_.clear();
        for (auto it = sf_name_.rbegin(); it != sf_name_.rend(); ++it) {
            sourcePedigree_ += ',';
            sourcePedigree_ += *it;
        }
        dirty_ = false;
    }
    return sourcePedigree_;
}

}  // namespace mekro

#include "base/positions.hpp"

namespace mekro {

void Positions::push_source_file(const std::string& name) {
    if (chain_.size() >= MAX_LEVELS) return;  // only the refused sixth #include gets here
    chain_.push_back(name);
    ++version_;
}

void Positions::pop_source_file() {
    if (!chain_.empty()) chain_.pop_back();
    ++version_;
}

unsigned Positions::chain_id() const {
    if (named_version_ == version_) return chain_id_;
    named_version_ = version_;
    // Names end in a NUL each, so two stacks give one key only when they
    // hold the same names.
    std::string key;
    for (const std::string& n : chain_) {
        key += n;
        key += '\0';
    }
    const auto next = static_cast<unsigned>(chain_ids_.size());
    chain_id_ = chain_ids_.try_emplace(std::move(key), next).first->second;
    return chain_id_;
}

}  // namespace mekro

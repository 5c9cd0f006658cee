#include "base/positions.hpp"

namespace mekro {

void Positions::pushSourceFile(const std::string& name) {
    if (sf_name_.size() >= MAX_LEVELS) return;  // only the refused sixth #include gets here
    sf_name_.push_back(name);
    dirty_ = true;
}

void Positions::popSourceFile() {
    if (!sf_name_.empty()) sf_name_.pop_back();
    dirty_ = true;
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

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/model/model_builder.h"
#include "engine/platform/data.h"

namespace Art {

/// Colours by name.
using Palette = std::map<std::string, Color, std::less<>>;

class RecipeLine;

/// Models written as data, one shape a line: data/art/model/README.md describes the format. Every book can use the
/// colours and the recipes of data/art/model/common.json. Lines are checked when their recipe is first used.
///
///     ModelBuilder builder;
///     RecipeBook::Load("art/items.json").AddTo(builder, "sword", {{"blade", Colors::Cyan}});
class RecipeBook {
public:
    /// Files under data/, read into one book.
    explicit RecipeBook(const std::vector<std::string>& files = {});

    /// The book of one file, read once a run.
    static RecipeBook& Load(std::string_view file);

    /// Adds the recipes and colours of one more file.
    void Read(const Data& file);

    bool Has(std::string_view name) const;

    /// The recipes of its own files, in their order.
    const std::vector<std::string>& names() const { return ownNames; }

    /// Runs a recipe in the builder's present frame. `colors` replace the recipe's own. `part` is that of shapes which
    /// name none.
    void AddTo(ModelBuilder& builder, std::string_view name, const Palette& colors = {}, int part = 0) const;

    /// The recipe's model, built when first asked for.
    const Model& Get(std::string_view name);

private:
    struct Recipe;
    struct Scope;

    void RunRecipe(ModelBuilder& builder, const Recipe& recipe, Scope scope) const;
    void RunLine(ModelBuilder& builder, const RecipeLine& line, const Scope& scope) const;
    void RunOnce(ModelBuilder& builder, const RecipeLine& line, Scope scope) const;
    void Use(ModelBuilder& builder, const RecipeLine& line, const Scope& scope) const;
    Color ColorOf(std::string_view word, const RecipeLine& line, const Scope& scope) const;
    int PartOf(const RecipeLine& line, int inherited) const;
    Style StyleOf(const RecipeLine& line, const Scope& scope) const;

    Palette palette;
    std::vector<std::string> partNames;
    std::map<std::string, std::shared_ptr<const Recipe>, std::less<>> recipes;
    std::vector<std::string> ownNames;
    std::map<std::string, Model, std::less<>> models;
};

}  // namespace Art

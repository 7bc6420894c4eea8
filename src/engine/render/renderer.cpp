/*
 * Turns a layer's name into its rank and keeps the list in Graphics of the renderers that are
 * switched on. Enabling appends and disabling removes, which is how the list follows the order of
 * switching on.
 */
#include "engine/render/renderer.h"

#include "engine/render/graphics.h"
#include "engine/scene/layers.h"
#include "engine/scene/type.h"

namespace cinnabar {

SortingLayer::SortingLayer(std::string_view name) : rank(Layers::Get().SortingRank(name)) {}

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("sortingLayer", &Renderer::sortingLayer)
        .Field("order", &Renderer::order)
        .Field("color", &Renderer::color)
        .Field("additive", &Renderer::additive);
}

void Renderer::OnEnable() {
    Graphics::Get().renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Graphics::Get().renderers, this);
}

}  // namespace cinnabar

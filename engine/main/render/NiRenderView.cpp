#include "engine/main/render/NiRenderView.h"

NiImplementRootType(NiRenderView);

NiRenderView::NiRenderView() : m_kName("Render View") {}

NiRenderView::~NiRenderView() = default;

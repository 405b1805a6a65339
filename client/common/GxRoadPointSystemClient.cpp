#include "client/common/GxRoadPointSystemClient.h"

GxRoadPointSystemClient::GxRoadPointSystemClient() : m_names(kNameBuckets) {}

GxRoadPointSystemClient::~GxRoadPointSystemClient() = default;

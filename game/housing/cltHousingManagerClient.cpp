#include "game/housing/cltHousingManagerClient.h"

cltHousingManagerClient::cltHousingManagerClient() = default;

cltHousingManagerClient::~cltHousingManagerClient() = default;

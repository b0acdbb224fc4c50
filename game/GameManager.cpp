#include "game/GameManager.h"

void GameManager::ResetRun() {}
void GameManager::PlayingGame() {}
void GameManager::LoadScene(std::string, float) {}
void GameManager::PrepareGame() {}
void GameManager::CreateCoinsForReward(int, float) {}
void GameManager::MoveKnifeToKnifePosition() {}
void GameManager::FinishState() {}
void GameManager::GameOver() {}
void GameManager::Revive() {}
void GameManager::SetContinueGame() {}
void GameManager::PlayHitTargetParticle(engine::Vec2) {}
void GameManager::PlayCoinExplodeParticle(engine::Vec2) {}
void GameManager::PlayBossExplodeParticle(engine::Vec2) {}
void GameManager::Awake() {}
void GameManager::Start() {}
void GameManager::Update() {}
void GameManager::OnDestroy() {}

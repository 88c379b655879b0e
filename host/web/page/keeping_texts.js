// The page's words about keeping and continuing a game, in the page's language.
import {language} from './language.js';

const kTexts = {
  en: {
    continueMoney: 'Continue (money {0})',
    continueGame: 'Continue',
    newGame: 'New game',
    offer: 'Your last game did not end. Continue it where you left it, or start a new one?',
    downloadRecord: 'Download recording',
    downloadRecordTip: 'Download the recording of this game (watch it with kw58 --replay)',
    watch: 'Watch a recording',
    watchTip: 'Open a recording (.kw58) and watch it here',
    watching: 'Watching a recording. Reload the page to play.',
    cannotKeep: 'This game cannot be kept in the browser ({0}): it plays on, but it cannot be ' +
        'continued once the page is closed.',
    takenOver: 'Another tab of this page now keeps its game; this one plays on without being kept.',
    refused: 'The kept game could not be continued ({0}), so a new game starts.',
    damaged: 'the stored recording is damaged',
    noStorage: 'storage is turned off',
    watchUnreadable: 'The recording could not be read: {0}.',
  },
  ja: {
    continueMoney: '続ける (所持金 {0})',
    continueGame: '続ける',
    newGame: '新しいゲーム',
    offer: '前のゲームは終わっていません。続きから遊びますか、新しく始めますか?',
    downloadRecord: '記録を保存',
    downloadRecordTip: 'このゲームの記録を保存 (kw58 --replay で見られます)',
    watch: '記録を見る',
    watchTip: '記録 (.kw58) を開いてここで見る',
    watching: '記録を再生しています。遊ぶにはページを読み込み直してください。',
    cannotKeep: 'このゲームはブラウザーに保存できません ({0})。遊び続けられますが、ページを閉じると続きからは遊べません。',
    takenOver: 'このページの別のタブがゲームを保存しています。このタブのゲームは保存されずに続きます。',
    refused: '保存されたゲームを続けられません ({0})。新しいゲームを始めます。',
    damaged: '保存された記録が壊れています',
    noStorage: 'ストレージが使えません',
    watchUnreadable: '記録を読めませんでした: {0}。',
  },
};

const texts = kTexts[language] || kTexts.en;

export function sayKeeping(name, ...values) {
  return String(texts[name]).replace(/\{(\d)\}/g, (_, n) => String(values[+n]));
}
